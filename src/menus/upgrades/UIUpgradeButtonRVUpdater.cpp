/*
 * Decides whether the button offers a video instead of its price, and shows that choice on its
 * parts. Changes of the level, the balance or the video supply, and a watched video, lead to
 * Evaluate(), which works the mode out anew through ShouldBeRVMode(). The result goes to the
 * groups, the shine, the animation, the listeners of OnRVModeChange and the button's mute. The
 * upgrade kind is read from UIUpgradeButtonUpdater, so both components watch the same level and
 * currency.
 */
#include "menus/upgrades/UIUpgradeButtonRVUpdater.h"

#include "core/ads/IAdsService.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/configs/UpgradeConfig.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Effects.h"
#include "menus/upgrades/UIUpgradeButtonUpdater.h"
#include "menus/upgrades/UpgradeRules.h"
#include "ui/buttons/AdvancedButtonRV.h"
#include "ui/widgets/attention/AttractAttentionAnimationBase.h"

namespace CodeBase {

void UIUpgradeButtonRVUpdater::Construct(IPersistentProgressService& persistentProgress, IAdsService& adsService,
                                         IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _adsService = &adsService;
    // Kept because the upgrade config cannot be fetched yet: its kind is known only once
    // WhenCreated() has found the updater.
    _configsService = &configsService;
    _adsConfig = configsService.GetConfig<AdsConfig>();
}

void UIUpgradeButtonRVUpdater::WhenCreated() {
    _updater = &Get<UIUpgradeButtonUpdater>();
    // The kind is the updater's, given once on the template.
    _config = _configsService->GetConfig<UpgradeConfig>(_updater->UpgradeType());
    _button = &Get<AdvancedButtonRV>();
    _attention = Find<AttractAttentionAnimationBase>();
}

void UIUpgradeButtonRVUpdater::WhenEnabled() {
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    if (ReactiveInt* level = progress.Upgrades.GetLevel(_updater->UpgradeType())) {
        level->OnChanged.Add(this, &UIUpgradeButtonRVUpdater::Changed);
    }
    if (_config) progress.GetCurrencyData(_config->Currency()).OnChanged.Add(this, &UIUpgradeButtonRVUpdater::Changed);
    _adsService->OnRVAvailabilityChanged.Add(this, &UIUpgradeButtonRVUpdater::AvailabilityChanged);
    _button->OnRVSuccess.Add(this, &UIUpgradeButtonRVUpdater::VideoPaid);
}

void UIUpgradeButtonRVUpdater::WhenDisabled() {
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    // The level and the currency are looked up just as in WhenEnabled(), so the handlers come off
    // the same objects they were added to.
    if (ReactiveInt* level = progress.Upgrades.GetLevel(_updater->UpgradeType())) {
        level->OnChanged.Remove(this, &UIUpgradeButtonRVUpdater::Changed);
    }
    if (_config) {
        progress.GetCurrencyData(_config->Currency()).OnChanged.Remove(this, &UIUpgradeButtonRVUpdater::Changed);
    }
    _adsService->OnRVAvailabilityChanged.Remove(this, &UIUpgradeButtonRVUpdater::AvailabilityChanged);
    _button->OnRVSuccess.Remove(this, &UIUpgradeButtonRVUpdater::VideoPaid);
}

bool UIUpgradeButtonRVUpdater::ShouldBeRVMode() {
    if (!_config || !_adsConfig) return false;
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    // With a limit of 2, counts of 0 and 1 still allow a video and 2 does not. A price the balance
    // covers rules the video out, and below level 2 the balance is the only way to pay.
    return _rvsCounter < _adsConfig->UpgradeButtonRVsLimit && !UpgradeRules::IsAffordable(progress, *_config) &&
           UpgradeRules::CurrentLevel(progress, _updater->UpgradeType()) >= 2 && _adsService->IsRVAvailable();
}

void UIUpgradeButtonRVUpdater::Evaluate() {
    // Stored before OnRVModeChange is raised, since UIUpgradeButtonUpdater ignores the event's
    // value and reads IsRVMode() back.
    _isRVMode = ShouldBeRVMode();
    if (_rvGroup) _rvGroup->SetActive(_isRVMode);
    if (_priceGroup) _priceGroup->SetActive(!_isRVMode);
    if (_shineEffect) _shineEffect->SetEnabled(_isRVMode);
    if (_attention) {
        if (_isRVMode) {
            _attention->Play();
        } else {
            _attention->Stop();
        }
    }
    OnRVModeChange(_isRVMode);
    if (_isRVMode) {
        _button->Unmute();
    } else {
        _button->Mute();
    }
}

void UIUpgradeButtonRVUpdater::VideoPaid() {
    ++_rvsCounter;
    // The free level may have been taken before the count rose, so the mode is weighed again with it.
    Evaluate();
}

}  // namespace CodeBase
