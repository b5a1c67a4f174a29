/*
 * Turns the button's press, video reward and release into a level of the configured kind. A press
 * only warms up the effect; the release pays through UpgradeRules and then raises the level, while
 * a video reward raises it without touching the balance. Both ways end in Upgrade(), which adds
 * the level, saves and plays the effect. The handlers are attached from enabling to disabling.
 */
#include "menus/upgrades/UIUpgradeButtonClickResponse.h"

#include "core/configs/IConfigsService.h"
#include "core/configs/UpgradeConfig.h"
#include "core/save/PersistentProgressService.h"
#include "menus/levelend/UIEffects.h"
#include "menus/upgrades/UpgradeRules.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace CodeBase {

void UIUpgradeButtonClickResponse::Construct(IPersistentProgressService& persistentProgress,
                                             IEffectsPlayer& effectsPlayer, IConfigsService& configsService,
                                             IUIMediator& uiMediator) {
    _persistentProgress = &persistentProgress;
    _effectsPlayer = &effectsPlayer;
    _uiMediator = &uiMediator;
    // Without a config a click buys nothing, as there is no price to check; a video still raises
    // the level.
    _config = configsService.GetConfig<UpgradeConfig>(_upgradeType);
}

eEffects UIUpgradeButtonClickResponse::EffectOf(eUpgrades kind) {
    switch (kind) {
        case eUpgrades::Length: return eEffects::UpgradeButtonLengthClick;
        case eUpgrades::Speed:
        case eUpgrades::SprintModeLength:
        case eUpgrades::SprintModeSpeed: return eEffects::UpgradeButtonSpeedClick;
        case eUpgrades::Income: return eEffects::UpgradeButtonIncomeClick;
    }
    return eEffects::None;
}

void UIUpgradeButtonClickResponse::WhenCreated() { _button = &Get<AdvancedButtonRV>(); }

void UIUpgradeButtonClickResponse::WhenEnabled() {
    _button->OnDown.Add(this, &UIUpgradeButtonClickResponse::Down);
    _button->OnRVSuccess.Add(this, &UIUpgradeButtonClickResponse::VideoPaid);
    _button->OnUp.Add(this, &UIUpgradeButtonClickResponse::Up);
}

void UIUpgradeButtonClickResponse::WhenDisabled() {
    _button->OnDown.Remove(this, &UIUpgradeButtonClickResponse::Down);
    _button->OnRVSuccess.Remove(this, &UIUpgradeButtonClickResponse::VideoPaid);
    _button->OnUp.Remove(this, &UIUpgradeButtonClickResponse::Up);
}

void UIUpgradeButtonClickResponse::Down() {
    if (const eEffects effect = EffectOf(_upgradeType); effect != eEffects::None) {
        static_cast<void>(_effectsPlayer->Warmup(effect));
    }
}

void UIUpgradeButtonClickResponse::VideoPaid() {
    _isPaidByVideo = true;
    Upgrade();
}

void UIUpgradeButtonClickResponse::Up() {
    // The release of a video click comes right after its reward, which has paid for this level already.
    if (std::exchange(_isPaidByVideo, false)) return;
    // Payment comes before the level rises, because the price is read from the current level: at
    // level 3 the player pays the price for level 3, not the one for 4. A short balance ends the
    // click with nothing changed.
    if (!_config || !UpgradeRules::TryPay(_persistentProgress->PlayerProgress(), *_config)) return;
    Upgrade();
}

void UIUpgradeButtonClickResponse::Upgrade() {
    _persistentProgress->PlayerProgress().Upgrades.AddLevel(_upgradeType, 1);
    // Comes after both the payment and the new level, so that one save holds them together.
    _persistentProgress->SavePlayerProgress();
    if (const eEffects effect = EffectOf(_upgradeType); effect != eEffects::None) {
        static_cast<void>(PlayAtUIPoint(*_effectsPlayer, *_uiMediator, effect, Self().Position()));
    }
}

}  // namespace CodeBase
