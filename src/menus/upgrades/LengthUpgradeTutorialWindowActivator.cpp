/*
 * Runs a lesson window that closes for good once the length level changes. On enabling it weighs
 * the saved analytics and the balance, then either hides its object or subscribes to the level,
 * raises the runtime lesson flag and shows itself. The first change of the level takes the
 * subscription off, lowers the flag, saves the lesson as done and fades the window out. Construct
 * must come before the first enabling, which uses the services without a check.
 */
#include "menus/upgrades/LengthUpgradeTutorialWindowActivator.h"

#include "core/configs/IConfigsService.h"
#include "core/configs/UpgradeConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Groups.h"
#include "menus/upgrades/UpgradeRules.h"

namespace CodeBase {

namespace {

constexpr float FadeOutDuration = 0.2f;  ///< Seconds.

}  // namespace

void LengthUpgradeTutorialWindowActivator::Construct(IPersistentProgressService& persistentProgress,
                                                     IConfigsService& configsService,
                                                     IRuntimeProgressService& runtimeProgress) {
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
    _config = configsService.GetConfig<UpgradeConfig>(eUpgrades::Length);
}

void LengthUpgradeTutorialWindowActivator::WhenCreated() { _canvasGroup = &Get<Engine::CanvasGroup>(); }

void LengthUpgradeTutorialWindowActivator::WhenEnabled() {
    // While a lesson is open, enabling again leaves it as it is, so the handler is not added
    // twice.
    if (_isListening) return;
    if (!ShouldOpen()) {
        CloseNow();
        return;
    }
    _persistentProgress->PlayerProgress().Upgrades.LengthLevel.OnChanged.Add(
        this, &LengthUpgradeTutorialWindowActivator::LengthUpgraded);
    _isListening = true;
    _runtimeProgress->PlayerProgress().IsLengthUpgradeTutorialActive.SetValue(true);
    Open();
}

bool LengthUpgradeTutorialWindowActivator::ShouldOpen() {
    const AnalyticsData& analytics = _persistentProgress->Analytics();
    // An AttemptsCount of 0 keeps the window closed; from 1 on the price decides. The config is
    // tested here because it is dereferenced below.
    if (analytics.IsTutorialCompleted.Value() || analytics.AttemptsCount.Value() <= 0 || !_config) return false;
    // The upgrade's own currency, whichever that is.
    return UpgradeRules::IsAffordable(_persistentProgress->PlayerProgress(), *_config);
}

void LengthUpgradeTutorialWindowActivator::Open() {
    _canvasGroup->Alpha = 1;
    _canvasGroup->BlocksPointers = true;
    Self().SetActive(true);
}

void LengthUpgradeTutorialWindowActivator::CloseNow() {
    _canvasGroup->Alpha = 0;
    _canvasGroup->BlocksPointers = false;
    Self().SetActive(false);
}

void LengthUpgradeTutorialWindowActivator::LengthUpgraded(int) {
    StopListening();
    _runtimeProgress->PlayerProgress().IsLengthUpgradeTutorialActive.SetValue(false);
    _persistentProgress->Analytics().IsTutorialCompleted.SetValue(true);
    _persistentProgress->SaveAnalytics();
    Tweens().Kill();
    _canvasGroup->BlocksPointers = false;
    Engine::CanvasGroup* group = _canvasGroup;
    Tweens()
        .To([group] { return group->Alpha; }, [group](float alpha) { group->Alpha = alpha; }, 0.0f, FadeOutDuration)
        .OnComplete([this] { Self().SetActive(false); });
}

void LengthUpgradeTutorialWindowActivator::StopListening() {
    // The flag is cleared as it is read, so a second call does nothing. WhenDestroyed() must
    // therefore look at _isListening before it calls this.
    if (!std::exchange(_isListening, false)) return;
    _persistentProgress->PlayerProgress().Upgrades.LengthLevel.OnChanged.Remove(
        this, &LengthUpgradeTutorialWindowActivator::LengthUpgraded);
}

void LengthUpgradeTutorialWindowActivator::WhenDestroyed() {
    // The fade's completion callback holds this component, so the tween must not outlive it.
    Tweens().Kill();
    // A menu closed under the open lesson must not leave the level deaf to presses.
    if (_isListening) _runtimeProgress->PlayerProgress().IsLengthUpgradeTutorialActive.SetValue(false);
    StopListening();
}

}  // namespace CodeBase
