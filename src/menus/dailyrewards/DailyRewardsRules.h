#pragma once

namespace CodeBase {

struct DailyRewardsData;
struct PlayerRuntimeProgress;

namespace DailyRewardsRules {

/// A reward waits when nothing was ever claimed or a day of the game clock has passed since the last claim.
/// The cells, the claim buttons, the indicator and the claim itself all ask this.
bool IsRewardWaiting(const DailyRewardsData& data, const PlayerRuntimeProgress& runtime);

}  // namespace DailyRewardsRules
}  // namespace CodeBase
