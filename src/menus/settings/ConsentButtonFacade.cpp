/*
 * Opens the consent settings screen from a button and silences the game while that screen is up. A
 * press remembers the sound switch, turns it off and pauses the interstitial timer; EndMute undoes
 * both, either on the consent event or when the component is disabled. The _isMuting flag ties the
 * two halves together, so one press is matched by one restore.
 */
#include "menus/settings/ConsentButtonFacade.h"

#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/save/PersistentProgressService.h"
#include "sdk/ads/AdvertisementManager.h"
#include "sdk/cmp/CMP.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {

void ConsentButtonFacade::Construct(IPersistentProgressService& persistentProgressService,
                                    IConfigsService& configsService) {
    _persistentProgressService = &persistentProgressService;
    _showGDPROptionInSettings = configsService.GetConfig<AdsConfig>()->ShowGDPROptionInSettings;
}

void ConsentButtonFacade::WhenCreated() {
    // A button assigned through the fields wins; otherwise the one on this object is used.
    if (!_button) _button = Ref(Find<AdvancedButton>());
    // Both conditions must hold for the button to stay: the country check and the option in the
    // ads config.
    if (!Halvoro::CheckGDPRCountry::CheckCountryForGDPR() || !_showGDPROptionInSettings) Self().SetActive(false);
}

void ConsentButtonFacade::WhenEnabled() {
    if (_button) _button->OnUp.Add(this, &ConsentButtonFacade::OnClick);
}

void ConsentButtonFacade::WhenDisabled() {
    if (_button) _button->OnUp.Remove(this, &ConsentButtonFacade::OnClick);
    // Without this, a screen that reports after the button is gone would still call into it.
    Halvoro::CMP::eventHandler.Remove(this, &ConsentButtonFacade::OnConsentEvent);
    EndMute();
}

void ConsentButtonFacade::OnClick() {
    // One screen at a time: the first press mutes until that screen reports back.
    if (_isMuting) return;
    Halvoro::CMP::OpenSettingsScreen();
    Halvoro::CMP::eventHandler.Add(this, &ConsentButtonFacade::OnConsentEvent);
    Halvoro::AdvertisementManager::PauseInterstitialTimer();
    PlayerProgress& progress = _persistentProgressService->PlayerProgress();
    // The value is cached before the switch is turned off, or the restore would bring back
    // silence.
    _soundToggleCache = progress.SoundToggle.Value();
    // Set ahead of SetValue, so whoever reacts to the switch can already see the player's real
    // choice beside the muted value.
    progress.SoundToggleWhileMuted = _soundToggleCache;
    _isMuting = true;
    progress.SoundToggle.SetValue(false);
}

void ConsentButtonFacade::OnConsentEvent(int, const Halvoro::TCData&, bool) {
    // One report ends one mute; the next press subscribes again.
    Halvoro::CMP::eventHandler.Remove(this, &ConsentButtonFacade::OnConsentEvent);
    EndMute();
}

void ConsentButtonFacade::EndMute() {
    // Does nothing unless a mute is running, so a disable after the consent event does not resume
    // the timer or write the switch twice.
    if (!std::exchange(_isMuting, false)) return;
    Halvoro::AdvertisementManager::ResumeInterstitialTimer();
    PlayerProgress& progress = _persistentProgressService->PlayerProgress();
    progress.SoundToggleWhileMuted.reset();
    // A player who had sound off gets false back, so the screen never turns sound on.
    progress.SoundToggle.SetValue(_soundToggleCache);
}

}  // namespace CodeBase
