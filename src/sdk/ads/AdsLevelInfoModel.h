#pragma once

#include <string>
#include <vector>

namespace Halvoro {

/// How often one rewarded video was asked for, shown and paid during a level.
struct RewardedVideoData {
    std::string rewardedVideoName;
    int rewardedVideoCalled = 0;
    int rewardedVideoShow = 0;
    int rewardedVideoComplete = 0;
};

/// The ad counters of one level, from one level-start event to the next.
struct AdsLevelInfoModel {
    int interstitialCalled = 0;
    int interstitialsShow = 0;
    int interstitialsComplete = 0;
    std::vector<RewardedVideoData> rewardedVideoData;  ///< In order of first use.
};

}  // namespace Halvoro
