/*
 * Writes the level and price on an upgrade button and sets whether it takes presses. A level
 * change refreshes both the texts and the interactivity, because the next price depends on the
 * level; a change of the balance, a flag, the game state or the video mode reaches only
 * UpdateInteractivity(). IsInteractive() reads its conditions again on each call, so the handlers
 * ignore the values they are given. UIUpgradeButtonRVUpdater takes its kind from here and reports
 * its mode back through OnRVModeChange.
 */
#include "menus/upgrades/UIUpgradeButtonUpdater.h"

#include "common/text/StringExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/UpgradeConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/canvas/Label.h"
#include "menus/upgrades/UIUpgradeButtonRVUpdater.h"
#include "menus/upgrades/UpgradeRules.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace CodeBase {

void UIUpgradeButtonUpdater::Construct(IPersistentProgressService& persistentProgress,
                                       IGameStateMachine& gameStateMachine, IRuntimeProgressService& runtimeProgress,
                                       IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _gameStateMachine = &gameStateMachine;
    _runtimeProgress = &runtimeProgress;
    _config = configsService.GetConfig<UpgradeConfig>(_upgradeType);
}

void UIUpgradeButtonUpdater::WhenCreated() {
    _button = &Get<AdvancedButtonRV>();
    _rvUpdater = Find<UIUpgradeButtonRVUpdater>();
    // Read once, before UpdateTexts() overwrites the label; taken later, it would hold a number
    // and no placeholder.
    if (_levelText) _levelFormat = _levelText->Text();
}

void UIUpgradeButtonUpdater::WhenEnabled() {
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    // A kind may have no level to watch; the button then shows level 0, as CurrentLevel() gives
    // for null.
    if (ReactiveInt* level = progress.Upgrades.GetLevel(_upgradeType)) {
        level->OnChanged.Add(this, &UIUpgradeButtonUpdater::LevelChanged);
    }
    if (_config) progress.GetCurrencyData(_config->Currency()).OnChanged.Add(this, &UIUpgradeButtonUpdater::Changed);
    _persistentProgress->Analytics().IsTutorialCompleted.OnChanged.Add(this, &UIUpgradeButtonUpdater::FlagChanged);
    // The lesson's own flag, too, so that the other kinds grey as it opens and come back as it ends.
    _runtimeProgress->PlayerProgress().IsLengthUpgradeTutorialActive.OnChanged.Add(
        this, &UIUpgradeButtonUpdater::FlagChanged);
    _gameStateMachine->OnEnter.Add(this, &UIUpgradeButtonUpdater::StateEntered);
    // Both components listen to the balance, so this one may run first and still see the old mode;
    // this event then brings it up to date.
    if (_rvUpdater) _rvUpdater->OnRVModeChange.Add(this, &UIUpgradeButtonUpdater::FlagChanged);
}

void UIUpgradeButtonUpdater::WhenDisabled() {
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    if (ReactiveInt* level = progress.Upgrades.GetLevel(_upgradeType)) {
        level->OnChanged.Remove(this, &UIUpgradeButtonUpdater::LevelChanged);
    }
    if (_config) progress.GetCurrencyData(_config->Currency()).OnChanged.Remove(this, &UIUpgradeButtonUpdater::Changed);
    _persistentProgress->Analytics().IsTutorialCompleted.OnChanged.Remove(this, &UIUpgradeButtonUpdater::FlagChanged);
    _runtimeProgress->PlayerProgress().IsLengthUpgradeTutorialActive.OnChanged.Remove(
        this, &UIUpgradeButtonUpdater::FlagChanged);
    _gameStateMachine->OnEnter.Remove(this, &UIUpgradeButtonUpdater::StateEntered);
    if (_rvUpdater) _rvUpdater->OnRVModeChange.Remove(this, &UIUpgradeButtonUpdater::FlagChanged);
}

void UIUpgradeButtonUpdater::Refresh() {
    UpdateTexts();
    UpdateInteractivity();
}

void UIUpgradeButtonUpdater::UpdateTexts() {
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    const int level = UpgradeRules::CurrentLevel(progress, _upgradeType);
    if (_levelText) {
        // With an authored text of "Lv {0}" and level 7 the label reads "Lv 7"; a text without a
        // placeholder is set as it stands.
        _levelText->SetText(StringExtensions::HasPlaceholder(_levelFormat) ? Engine::Format(_levelFormat, level)
                                                                           : _levelFormat);
    }
    if (_priceText && _config)
        _priceText->SetText(Engine::Format("{0:0}", UpgradeRules::CurrentPrice(progress, *_config)));
}

bool UIUpgradeButtonUpdater::IsInteractive() {
    const bool isWaiting = _gameStateMachine->IsActive<WaitingToPlayState>() ||
                           _gameStateMachine->IsActive<SprintModeWaitingToPlayState>();
    if (!isWaiting) return false;
    // The length button stays open during the lesson, since a change of its level is what ends the
    // lesson.
    if (_upgradeType != eUpgrades::Length && _runtimeProgress->PlayerProgress().IsLengthUpgradeTutorialActive.Value()) {
        return false;
    }
    const bool isRVMode = _rvUpdater && _rvUpdater->IsRVMode();
    // Either way of paying is enough: with a balance of 50 and a price of 80 the button is still
    // live while a video is on offer. Without a config only the video mode can open it.
    return isRVMode || (_config && UpgradeRules::IsAffordable(_persistentProgress->PlayerProgress(), *_config));
}

void UIUpgradeButtonUpdater::UpdateInteractivity() { _button->SetInteractivity(IsInteractive()); }

}  // namespace CodeBase
