/*
 * Works out the wait until the next daily reward from the saved claim date, which loading blanks
 * when it does not parse.
 */
#include "core/progress/DailyRewardsData.h"

#include "common/time/DateTimeExtensions.h"
#include "core/progress/Sanitize.h"

namespace CodeBase {

std::int64_t DailyRewardsData::GetTimeUntilNewReward(const DateTime& currentDateTime) const {
    if (LastClaimedDate.empty()) return 0;
    const DateTime claimed = DateTimeExtensions::ToDateTimeFromInvariantString(LastClaimedDate);
    // A claim 20 hours old leaves 4 hours; one 30 hours old gives minus 6.
    return DateTime::TicksPerDay - (currentDateTime.Ticks - claimed.Ticks);
}

void DailyRewardsData::OnAfterDeserialize() {
    AtLeast(LastClaimedNumber, 0);
    try {
        DateTimeExtensions::ToDateTimeFromInvariantString(LastClaimedDate);
    } catch (const Engine::Error&) {
        LastClaimedDate.clear();
    }
}

}  // namespace CodeBase
