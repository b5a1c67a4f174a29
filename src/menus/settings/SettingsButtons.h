#pragma once

#include "common/Basics.h"
#include "engine/assets/Assets.h"

namespace Engine {
class Image;
class Texture;
}  // namespace Engine

namespace CodeBase {

class AdvancedButton;
class AdvancedToggle;
class IPersistentProgressService;
class IUIMediator;
class ReactiveBool;

/// Opens the settings over whatever is showing, or closes it when it is open already.
class SettingsButtonClickResponse final : public Component {
public:
    static void Describe(Fields<SettingsButtonClickResponse>&) {}

    void Construct(IUIMediator& uiMediator) { _uiMediator = &uiMediator; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Click();

    IUIMediator* _uiMediator = nullptr;
    Ref<AdvancedButton> _button;
};

/// A toggle on its object that shows one of the player's saved switches and flips and saves it on a click. It
/// follows the switch while enabled, so that whoever else changes it is shown too.
class SwitchToggleHandler : public Component {
protected:
    /// The saved switch that this toggle stands for.
    virtual ReactiveBool& Switch() = 0;

    IPersistentProgressService* _persistentProgressService = nullptr;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Click();
    void Show(bool isOn);

    Ref<AdvancedToggle> _toggle;
};

/// The sound switch.
class SoundButtonHandler final : public SwitchToggleHandler {
public:
    static void Describe(Fields<SoundButtonHandler>&) {}

    void Construct(IPersistentProgressService& progress) { _persistentProgressService = &progress; }

private:
    ReactiveBool& Switch() override;
};

/// The vibration switch.
class VibroButtonHandler final : public SwitchToggleHandler {
public:
    static void Describe(Fields<VibroButtonHandler>&) {}

    void Construct(IPersistentProgressService& progress) { _persistentProgressService = &progress; }

private:
    ReactiveBool& Switch() override;
};

/// The speaker beside the sound switch: sounding while sound is on, crossed out while it is off.
class SoundButtonUpdater final : public Component {
public:
    static void Describe(Fields<SoundButtonUpdater>& fields);

    void Construct(IPersistentProgressService& progress) { _persistentProgressService = &progress; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Show(bool isOn);

    Ref<Engine::Image> _icon;
    Engine::AssetRef<Engine::Texture> _onSprite;
    Engine::AssetRef<Engine::Texture> _offSprite;
    Ref<AdvancedToggle> _toggle;
    IPersistentProgressService* _persistentProgressService = nullptr;
};

}  // namespace CodeBase
