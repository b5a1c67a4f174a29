/*
 * Wires the buttons of the privacy screen to help boxes, to the consent dialogue and to closing.
 * `WhenStarted` attaches the actions once, and they run later on button release. What the player
 * enters or decides leaves the screen through `CMP`, which also owns the consent record passed on
 * at closing.
 */
#include "sdk/cmp/views/PrivacySettingsView.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Object.h"
#include "sdk/cmp/CMP.h"
#include "ui/buttons/AdvancedButton.h"

namespace Halvoro {

void PrivacySettingsView::Describe(Engine::Fields<PrivacySettingsView>& fields) {
    using P = PrivacySettingsView;
    fields("accessDataHelpBox", &P::accessDataHelpBox)("deleteDataHelpBox", &P::deleteDataHelpBox)(
        "accessToDataButton", &P::accessToDataButton)("deleteMyDataButton", &P::deleteMyDataButton)(
        "closeButton", &P::closeButton)("sendEmailButton", &P::sendEmailButton)(
        "removeDataButton", &P::removeDataButton)("preferencesButton", &P::preferencesButton)(
        "vendorsButton", &P::vendorsButton)("emailInputField", &P::emailInputField);
}

void PrivacySettingsView::WhenStarted() {
    // A button that is not assigned is skipped, so a layout may leave some out.
    const auto connect = [this](const Engine::Ref<CodeBase::AdvancedButton>& button, auto action) {
        if (button) button->OnUp.Add(this, action);
    };
    const auto show = [](const Engine::Ref<Engine::Object>& box, bool isShown) {
        if (box) box->SetActive(isShown);
    };
    // The actions outlive this method, so they copy the local `show` and look up the box through
    // `this` when clicked.
    connect(accessToDataButton, [this, show] { show(accessDataHelpBox, true); });
    connect(deleteMyDataButton, [this, show] { show(deleteDataHelpBox, true); });
    connect(removeDataButton, [this, show] { show(deleteDataHelpBox, false); });
    connect(sendEmailButton, [this, show] {
        show(accessDataHelpBox, false);
        // Without an input field the handler still runs and gets an empty string.
        CMP::OnUserEmailReceivedEventHandler(emailInputField ? emailInputField->Value() : std::string());
    });
    connect(preferencesButton, [] { CMP::OpenGDPRScreen(3); });
    connect(vendorsButton, [] { CMP::OpenGDPRScreen(4); });
    connect(closeButton, [this] { Close(); });
}

void PrivacySettingsView::Close() {
    // `exchange` sets the flag and returns its old value, so a repeated call stops here and the
    // event is raised only once.
    if (std::exchange(_isClosing, true)) return;
    // The handler is told before the object is destroyed, while this screen still exists.
    CMP::eventHandler(1, CMP::TCData, true);
    Self().Destroy();
}

}  // namespace Halvoro
