/*
 * Reduces the time left to a yes or no: exactly 0 counts as waiting, and so does a negative time.
 */
#include "menus/dailyrewards/DailyRewardsRules.h"

#include "core/progress/DailyRewardsData.h"
#include "core/progress/RuntimeProgress.h"

namespace CodeBase::DailyRewardsRules {

bool IsRewardWaiting(const DailyRewardsData& data, const PlayerRuntimeProgress& runtime) {
    return data.GetTimeUntilNewReward(runtime.GetCurrentDateTime()) <= 0;
}

}  // namespace CodeBase::DailyRewardsRules
