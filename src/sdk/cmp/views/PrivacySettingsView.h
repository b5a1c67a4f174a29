#pragma once

#include "engine/canvas/TextField.h"
#include "engine/scene/Component.h"

namespace CodeBase {
class AdvancedButton;
}

namespace Halvoro {

/// The consent settings screen of the settings window: how to reach the publisher about the player's data, the
/// way back into the dialogue's purposes and partners, and a close button. It destroys itself when closed.
class PrivacySettingsView final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PrivacySettingsView>& fields);

private:
    void WhenStarted() override;
    void Close();

    Engine::Ref<Engine::Object> accessDataHelpBox;
    Engine::Ref<Engine::Object> deleteDataHelpBox;
    Engine::Ref<CodeBase::AdvancedButton> accessToDataButton;
    Engine::Ref<CodeBase::AdvancedButton> deleteMyDataButton;
    Engine::Ref<CodeBase::AdvancedButton> closeButton;
    Engine::Ref<CodeBase::AdvancedButton> sendEmailButton;
    Engine::Ref<CodeBase::AdvancedButton> removeDataButton;
    Engine::Ref<CodeBase::AdvancedButton> preferencesButton;
    Engine::Ref<CodeBase::AdvancedButton> vendorsButton;
    Engine::Ref<Engine::TextField> emailInputField;
    bool _isClosing = false;
};

}  // namespace Halvoro
