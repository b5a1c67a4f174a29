/*
 * Connects the settings buttons to the windows and to the player's saved switches. A click on a
 * switch toggle changes just the saved value; the look follows from the value's OnChanged, which
 * also reaches the speaker icon. Listeners are added on enable and removed on disable, so a hidden
 * control does not react and the Construct calls must come before enabling.
 */
#include "menus/settings/SettingsButtons.h"

#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Image.h"
#include "ui/IUIMediator.h"
#include "ui/buttons/AdvancedToggle.h"

namespace CodeBase {

void SettingsButtonClickResponse::WhenCreated() { _button = Get<AdvancedButton>(); }
void SettingsButtonClickResponse::WhenEnabled() { _button->OnUp.Add(this, &SettingsButtonClickResponse::Click); }
void SettingsButtonClickResponse::WhenDisabled() {
    if (_button) _button->OnUp.Remove(this, &SettingsButtonClickResponse::Click);
}

// The mediator is asked on each click, so the button stays right even when the settings were
// closed some other way.
void SettingsButtonClickResponse::Click() {
    if (_uiMediator->IsOpen(eUIWindows::Settings)) {
        _uiMediator->CloseAll(eUIWindows::Settings, false);
    } else {
        _uiMediator->OpenWindow(eUIWindows::Settings, false, false);
    }
}

void SwitchToggleHandler::WhenCreated() { _toggle = Get<AdvancedToggle>(); }
// Shows the stored value once, since OnChanged is there for later changes.
void SwitchToggleHandler::WhenStarted() { Show(Switch().Value()); }

void SwitchToggleHandler::WhenEnabled() {
    _toggle->OnUp.Add(this, &SwitchToggleHandler::Click);
    // Switch() is supplied by the derived class and needs the progress service, which its
    // Construct sets.
    Switch().OnChanged.Add(this, &SwitchToggleHandler::Show);
}

void SwitchToggleHandler::WhenDisabled() {
    // The toggle may be gone already, while the switch belongs to the player's progress and is
    // reached through the service.
    if (_toggle) _toggle->OnUp.Remove(this, &SwitchToggleHandler::Click);
    Switch().OnChanged.Remove(this, &SwitchToggleHandler::Show);
}

// Flips the value and saves. The toggle is not touched here: SetValue raises OnChanged, which
// calls Show.
void SwitchToggleHandler::Click() {
    ReactiveBool& value = Switch();
    value.SetValue(!value.Value());
    _persistentProgressService->SavePlayerProgress();
}

void SwitchToggleHandler::Show(bool isOn) { _toggle->Set(isOn); }

// Returns a reference to the live value, not a copy, so that the base class subscribes to and
// changes the saved switch itself.
ReactiveBool& SoundButtonHandler::Switch() { return _persistentProgressService->PlayerProgress().SoundToggle; }
ReactiveBool& VibroButtonHandler::Switch() { return _persistentProgressService->PlayerProgress().VibroToggle; }

void SoundButtonUpdater::Describe(Fields<SoundButtonUpdater>& fields) {
    fields("_icon", &SoundButtonUpdater::_icon)("_onSprite", &SoundButtonUpdater::_onSprite)(
        "_offSprite", &SoundButtonUpdater::_offSprite)("_toggle", &SoundButtonUpdater::_toggle);
}

void SoundButtonUpdater::WhenCreated() {
    // The toggle is optional and is set here just once; after that this class updates the icon
    // alone.
    if (_toggle) _toggle->Set(_persistentProgressService->PlayerProgress().SoundToggle.Value());
}

void SoundButtonUpdater::WhenStarted() { Show(_persistentProgressService->PlayerProgress().SoundToggle.Value()); }

void SoundButtonUpdater::WhenEnabled() {
    _persistentProgressService->PlayerProgress().SoundToggle.OnChanged.Add(this, &SoundButtonUpdater::Show);
}

void SoundButtonUpdater::WhenDisabled() {
    _persistentProgressService->PlayerProgress().SoundToggle.OnChanged.Remove(this, &SoundButtonUpdater::Show);
}

void SoundButtonUpdater::Show(bool isOn) {
    const Engine::AssetRef<Engine::Texture>& sprite = isOn ? _onSprite : _offSprite;
    // An unassigned sprite clears the icon instead of being loaded.
    _icon->SetSprite(sprite ? sprite.Load() : nullptr);
}

}  // namespace CodeBase
