/*
 * Draws one cell of the daily rewards. The facade's Construct stores the cell's index and has
 * DailyRewardUpdater fill in the icon, day and amount. The other components compare the cell's day
 * with the current day, which comes from the saved claimed number, to mark the cell as claimed,
 * ready or waiting. While the current day's reward is not yet due, a coroutine writes the time
 * left frame by frame.
 */
#include "menus/dailyrewards/DailyRewardItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/configs/IConfigsService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "menus/dailyrewards/DailyRewardsRules.h"

namespace CodeBase {
namespace {

constexpr double SecondsPerTick = 1.0 / DateTime::TicksPerSecond;

/// "hh:mm:ss" of the whole seconds left, which stay under a day.
std::string Clock(double seconds) {
    // Fractions are cut off and negative values become zero: 3725.9 turns into 3725 and reads
    // 01:02:05.
    const int whole = static_cast<int>(std::max(0.0, seconds));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

void DailyRewardUpdater::UpdateVisuals(int dayNumber, const RewardConfig& reward) {
    // A reward without an icon leaves the sprite the cell already has.
    if (_icon && reward.Icon) _icon->SetSprite(reward.Icon.Load());
    if (_dayText) _dayText->SetText(fmt::format("Day {}", dayNumber));
    if (_amountText) _amountText->SetText(fmt::format("{}", static_cast<float>(reward.CurrencyRewardAmount)));
}

void DailyRewardItemFacade::Construct(int indexID, const RewardConfig& rewardConfig) {
    _indexID = indexID;
    Get<DailyRewardUpdater>().UpdateVisuals(DayNumber(), rewardConfig);
}

void DailyRewardItemVisuals::Construct(IPersistentProgressService& persistentProgress,
                                       IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _config = configsService.GetConfig<DailyRewardsConfig>().get();
}

void DailyRewardItemVisuals::WhenEnabled() {
    // WhenDisabled removes this same handler, so the cell is notified only while it is enabled.
    _persistentProgress->PlayerProgress().DailyRewardsData.LastClaimedNumber.OnChanged.Add(
        this, &DailyRewardItemVisuals::Claimed);
}

void DailyRewardItemVisuals::WhenDisabled() {
    _persistentProgress->PlayerProgress().DailyRewardsData.LastClaimedNumber.OnChanged.Remove(
        this, &DailyRewardItemVisuals::Claimed);
}

int DailyRewardItemVisuals::CurrentDay() const {
    return _config->GetCurrentDayNumber(
        _persistentProgress->PlayerProgress().DailyRewardsData.LastClaimedNumber.Value());
}

// Strictly less: when day 3 is current, cells 1 and 2 show as claimed and cell 3 does not yet.
void DailyRewardItemClaimedVisualsUpdater::Refresh() { _claimedGroup->SetActive(DayNumber() < CurrentDay()); }

void DailyRewardItemCurrentDaySelector::WhenCreated() {
    // Inactive children are searched too, because the timer may be hidden when the cell is
    // created. Without a timer the label stays null, and the countdown skips the text.
    _timerText = _timer ? _timer->FindInChildren<Engine::Label>(Engine::Inactive::Include) : nullptr;
}

void DailyRewardItemCurrentDaySelector::Show(bool outline, bool glow, bool shadow, bool timer) {
    if (_outline) _outline->SetActive(outline);
    if (_glow) _glow->SetActive(glow);
    if (_shadow) _shadow->SetActive(shadow);
    if (_timer) _timer->SetActive(timer);
}

void DailyRewardItemCurrentDaySelector::Refresh() {
    // The old countdown ends before a state is chosen, so none keeps running behind a hidden timer
    // and two never write to the same label.
    _countdown.Stop();
    // A cell for another day gets just the shadow. The current day gets outline and glow when its
    // reward can be claimed, or else outline, shadow and timer.
    if (DayNumber() != CurrentDay()) return Show(false, false, true, false);
    const auto& data = _persistentProgress->PlayerProgress().DailyRewardsData;
    if (DailyRewardsRules::IsRewardWaiting(data, _runtimeProgress->PlayerProgress()))
        return Show(true, true, false, false);
    Show(true, false, true, true);
    const std::int64_t left = data.GetTimeUntilNewReward(_runtimeProgress->PlayerProgress().GetCurrentDateTime());
    // The time left comes in ticks and is converted to seconds. Keeping the task in the field is
    // what lets the next Refresh stop it.
    _countdown = Countdown(static_cast<double>(left) * SecondsPerTick);
}

Task<> DailyRewardItemCurrentDaySelector::Countdown(double seconds) {
    // The text is written before the first wait, so the time appears at once and not a frame
    // later. From there frame times are subtracted and the clock is not read again. With zero or
    // less to wait, the loop is skipped and the label stays as it was.
    while (seconds > 0) {
        if (_timerText) _timerText->SetText(Clock(seconds));
        co_await Engine::NextFrame();
        seconds -= Time().Delta();
    }
}

}  // namespace CodeBase
