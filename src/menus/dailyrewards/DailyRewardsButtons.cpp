/*
 * Ties two components to events raised elsewhere: releasing the button toggles the daily-rewards
 * window, and a change of LastClaimedNumber evaluates the badge again. Both look up their sibling
 * components on creation and pair their subscriptions with enabling and disabling. The badge is
 * also evaluated once at start; time passing does not by itself refresh it here.
 */
#include "menus/dailyrewards/DailyRewardsButtons.h"

#include "core/UIWindows.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "menus/dailyrewards/DailyRewardsRules.h"
#include "ui/IUIMediator.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/widgets/UIShowHide.h"
#include "ui/widgets/attention/AttractAttentionAnimationBase.h"

namespace CodeBase {

void OpenDailyRewardsButtonClickResponse::WhenCreated() { _button = &Get<AdvancedButton>(); }

void OpenDailyRewardsButtonClickResponse::WhenEnabled() {
    _button->OnUp.Add(this, &OpenDailyRewardsButtonClickResponse::Toggle);
}

void OpenDailyRewardsButtonClickResponse::WhenDisabled() {
    _button->OnUp.Remove(this, &OpenDailyRewardsButtonClickResponse::Toggle);
}

void OpenDailyRewardsButtonClickResponse::Toggle() {
    if (_uiMediator->IsOpen(eUIWindows::DailyRewards)) return _uiMediator->CloseAll(eUIWindows::DailyRewards, false);
    _uiMediator->OpenWindow(eUIWindows::DailyRewards, false, false);
}

void DailyRewardsIndicatorActivator::WhenCreated() {
    _showHide = &Get<UIShowHide>();
    // May be null, so Refresh tests it before use; the UIShowHide is used without a test.
    _attention = Find<AttractAttentionAnimationBase>();
}

void DailyRewardsIndicatorActivator::WhenEnabled() {
    _persistentProgress->PlayerProgress().DailyRewardsData.LastClaimedNumber.OnChanged.Add(
        this, &DailyRewardsIndicatorActivator::Claimed);
}

void DailyRewardsIndicatorActivator::WhenDisabled() {
    _persistentProgress->PlayerProgress().DailyRewardsData.LastClaimedNumber.OnChanged.Remove(
        this, &DailyRewardsIndicatorActivator::Claimed);
}

// Hides a shown badge first, then shows it again only if a reward waits. `now` reaches Show alone:
// true at start, false after a claim.
void DailyRewardsIndicatorActivator::Refresh(bool now) {
    if (_showHide->IsShown()) _showHide->Hide(true);
    if (DailyRewardsRules::IsRewardWaiting(_persistentProgress->PlayerProgress().DailyRewardsData,
                                           _runtimeProgress->PlayerProgress())) {
        _showHide->Show(now);
        if (_attention) _attention->Play();
    } else if (_attention) {
        _attention->Stop();
    }
}

}  // namespace CodeBase
