#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/AdsLevelInfoModel.h"

namespace Halvoro {

enum class LevelStatus { start = 0, fail = 1, complete = 2 };
enum class LevelResult { none = 0, win = 1, fail = 2 };
enum class AnalyticsProvider { Firebase = 0, GameAnalytics = 1 };

/// The SDK's events: level start and end with their ad counts and times, custom events, the time in the store and
/// the consent event. Main thread only.
class HalvoSDK {
public:
    static constexpr std::string_view Version = "1.3.9";

    static void SendLevelDataStartEvent(int levelNumber, int coinsAmount, const std::string& lastPurchaseId);
    static void SendLevelDataCompleteEvent(LevelStatus status, int levelNumber, LevelResult result, bool if_continue,
                                           int coinsAmount, int moves);
    static void TrackLevelEventsToGA(LevelStatus status, int levelNumber);
    static void TrackCustomEvent(const std::string& eventName, AnalyticsProvider provider);
    static void OpenInGameStore();
    static void CloseInGameStore();
    /// The consent event with the consent string; empty text when there is none.
    static void SendConsentEventToAdjust(const std::string& consent);
    /// "none" for an empty list, else "[{rewardedVideoName: ..., ...}...]".
    static std::string StringLineFromList(const std::vector<RewardedVideoData>& list);
};

}  // namespace Halvoro
