/*
 * Reports level starts, level ends, custom events and consent to the outside services, along with
 * the times and ad counts gathered in between. The figures live in static fields of
 * PlaytimeCalculator and AdvertisementManager, so one call depends on those before it: a start
 * stamps the time from which the next end measures playtime, and an end stamps the time from which
 * the next start measures the pause. Store visits add up between starts. A start event sends the
 * store time, the pause and the ad counts, then clears them for the next stretch.
 */
#include "sdk/HalvoSDK.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/ads/AdvertisementManager.h"
#include "sdk/analytics/PlaytimeCalculator.h"
#include "sdk/services/OutsideServices.h"

namespace Halvoro {
namespace {

// Looked up from the current world on each call, so no reference is held over from one world to
// the next.
OutsideServices& Services() { return OutsideServices::Of(Engine::World::Current()); }

/// Seconds from one time to the other; 0 when either is unset.
double SecondsBetween(const PlaytimeCalculator::DateTime& from, const PlaytimeCalculator::DateTime& to) {
    if (!from || !to) return 0;
    return std::chrono::duration<double>(*to - *from).count();
}

/// Whole seconds, as single precision rounds them, halves to even.
std::string SecondsText(double seconds) { return std::to_string(Engine::RoundToInt(static_cast<float>(seconds))); }

const char* ToString(LevelStatus status) {
    switch (status) {
        case LevelStatus::start: return "start";
        case LevelStatus::fail: return "fail";
        case LevelStatus::complete: return "complete";
    }
    return "start";
}

const char* ToString(LevelResult result) {
    switch (result) {
        case LevelResult::none: return "none";
        case LevelResult::win: return "win";
        case LevelResult::fail: return "fail";
    }
    return "none";
}

}  // namespace

void HalvoSDK::SendLevelDataStartEvent(int levelNumber, int coinsAmount, const std::string& lastPurchaseId) {
    const auto settings = HalvoSDKSettings::Load();
    // A reference, not a copy: it must be read in full before adsLevelInfoModel is reset below.
    const AdsLevelInfoModel& ads = AdvertisementManager::adsLevelInfoModel;
    const std::string rewardedVideos = StringLineFromList(ads.rewardedVideoData);
    const PlaytimeCalculator::DateTime now = Engine::Time().UtcNow();
    PlaytimeCalculator::levelStartDateTime = now;

    AttributionEvent event{.Token = settings->adjustLevelDataStartEventToken};
    // Time spent outside levels: with the last end at 12:00:10 and this start at 12:00:52 it is 42
    // seconds. Before the first end it counts from the start of the session, and is 0 if that is
    // unset too. levelStartDateTime must already hold the new time here.
    PlaytimeCalculator::notLevelTotalTime =
        PlaytimeCalculator::levelEndDateTime
            ? SecondsBetween(PlaytimeCalculator::levelEndDateTime, PlaytimeCalculator::levelStartDateTime)
            : SecondsBetween(PlaytimeCalculator::sessionStartDateTime, now);

    event.AddCallbackParameter("level_number_start", std::to_string(levelNumber));
    event.AddCallbackParameter("interstitialCalled", std::to_string(ads.interstitialCalled));
    event.AddCallbackParameter("interstitialsShow", std::to_string(ads.interstitialsShow));
    event.AddCallbackParameter("interstitialsComplete", std::to_string(ads.interstitialsComplete));
    event.AddCallbackParameter("rewardedVideoData", rewardedVideos);
    // Rounded, not cut: 12.7 seconds are sent as 13, and 2.5 as 2.
    event.AddCallbackParameter("time_in_store", SecondsText(PlaytimeCalculator::totalTimeInStore));
    event.AddCallbackParameter("not_level_time", SecondsText(PlaytimeCalculator::notLevelTotalTime));
    event.AddCallbackParameter("coins_amount", std::to_string(coinsAmount));
    event.AddCallbackParameter("last_purchase_ID", lastPurchaseId);
    if (PlaytimeCalculator::sessionNumber == 1) event.AddCallbackParameter("halvo_sdk_version", std::string(Version));

    // Cleared only after the values have gone into the event as text; cleared earlier, the event
    // would carry zeros.
    PlaytimeCalculator::totalTimeInStore = 0;
    PlaytimeCalculator::notLevelTotalTime = 0;
    Services().Attribution->TrackEvent(event);
    AdvertisementManager::adsLevelInfoModel = {};
    TrackLevelEventsToGA(LevelStatus::start, levelNumber);
    Engine::Log::Info("Level Event: Level data start event was sent");
}

void HalvoSDK::SendLevelDataCompleteEvent(LevelStatus status, int levelNumber, LevelResult result, bool if_continue,
                                          int coinsAmount, int moves) {
    const auto settings = HalvoSDKSettings::Load();
    const PlaytimeCalculator::DateTime now = Engine::Time().UtcNow();
    PlaytimeCalculator::levelEndDateTime = now;
    // Without a start in this run there is nothing to measure from.
    const double playtime = std::abs(SecondsBetween(PlaytimeCalculator::levelStartDateTime, now));

    AttributionEvent event{.Token = settings->adjustLevelDataCompleteEventToken};
    event.AddCallbackParameter("status", ToString(status));
    event.AddCallbackParameter("level_number_end", std::to_string(levelNumber));
    event.AddCallbackParameter("result", ToString(result));
    // The difference was taken without its sign, so a clock set back during the level, from 100 to
    // 90 seconds, gives 10 and not -10.
    event.AddCallbackParameter("level_playtime", SecondsText(playtime));
    event.AddCallbackParameter("if_continue", if_continue ? "True" : "False");
    event.AddCallbackParameter("coins_amount", std::to_string(coinsAmount));
    // A negative count leaves the parameter out; 0 is still sent as a number of moves.
    if (moves >= 0) event.AddCallbackParameter("moves", std::to_string(moves));

    Services().Attribution->TrackEvent(event);
    TrackLevelEventsToGA(status, levelNumber);
    Engine::Log::Info("Level Event: Level data complete event was sent");
}

void HalvoSDK::TrackLevelEventsToGA(LevelStatus status, int levelNumber) {
    // Padded to four digits, so 7 gives level0007; a longer number is kept whole, as in
    // level12345.
    const std::string name = fmt::format("level{:04}", levelNumber);
    switch (status) {
        case LevelStatus::start: Services().Progression->AddProgressionEvent(eProgressionStatus::Start, name); break;
        case LevelStatus::fail: Services().Progression->AddProgressionEvent(eProgressionStatus::Fail, name); break;
        case LevelStatus::complete:
            Services().Progression->AddProgressionEvent(eProgressionStatus::Complete, name);
            break;
    }
}

void HalvoSDK::TrackCustomEvent(const std::string& eventName, AnalyticsProvider provider) {
    switch (provider) {
        case AnalyticsProvider::GameAnalytics: Services().Progression->AddDesignEvent(eventName); break;
        case AnalyticsProvider::Firebase: Services().Analytics->LogEvent(eventName); break;
    }
}

void HalvoSDK::OpenInGameStore() { PlaytimeCalculator::openStoreDateTime = Engine::Time().UtcNow(); }

void HalvoSDK::CloseInGameStore() {
    PlaytimeCalculator::closeStoreDateTime = Engine::Time().UtcNow();
    // Visits add up until the next start event: 10 and then 15 seconds make 25. A close with no
    // opening time set adds 0.
    PlaytimeCalculator::totalTimeInStore +=
        SecondsBetween(PlaytimeCalculator::openStoreDateTime, PlaytimeCalculator::closeStoreDateTime);
}

void HalvoSDK::SendConsentEventToAdjust(const std::string& consent) {
    AttributionEvent event{.Token = HalvoSDKSettings::Load()->adjustConsentToken};
    event.AddCallbackParameter("consent", consent);
    Services().Attribution->TrackEvent(event);
}

std::string HalvoSDK::StringLineFromList(const std::vector<RewardedVideoData>& list) {
    // With no videos the parameter reads none rather than an empty pair of brackets.
    if (list.empty()) return "none";
    std::string line = "[";
    for (const RewardedVideoData& video : list) {
        // The fmt library prints a doubled brace as a single one, so each video stands in its own
        // pair of braces.
        line += fmt::format(
            "{{rewardedVideoName: {}, rewardedVideoCalled: {}, rewardedVideoShow: {}, rewardedVideoComplete: {}}}",
            video.rewardedVideoName, video.rewardedVideoCalled, video.rewardedVideoShow, video.rewardedVideoComplete);
    }
    return line + "]";
}

}  // namespace Halvoro
