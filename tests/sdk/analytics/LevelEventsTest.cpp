/*
 * Sends level events through fake attribution and progression services and compares what the fakes
 * recorded, first by calling the static senders directly, then through the analytics service the
 * game uses. Time moves only when a test moves the world's clock, so each reported duration is
 * exact. Ad counters, store time and level dates live in statics that one event leaves behind for
 * the next, which is why the base fixture sets them afresh and why the order of start, passing
 * time and complete decides the numbers.
 */
#include <chrono>

#include "../SdkFakes.h"
#include "core/configs/GameConfigs.h"
#include "core/progress/RuntimeProgress.h"
#include "sdk/HalvoSDK.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/ads/AdvertisementManager.h"
#include "sdk/analytics/HalvoAnalytics.h"
#include "sdk/analytics/PlaytimeCalculator.h"
#include "sdk/services/OutsideServices.h"
#include "support/WorldTest.h"
#include "ui/UIFakes.h"

namespace Halvoro {
namespace {

using CodeBase::eAnalyticsCustomEvent;
using CodeBase::eAnalyticsProgressionEvent;
using Parameters = std::vector<std::pair<std::string, std::string>>;

/// The level events against fake outside services, in a session that started at the test world's start.
class LevelEventsTest : public Testing::WorldTest {
protected:
    LevelEventsTest() {
        OutsideServices& services = world.AddSystem<OutsideServices>();
        // The services system owns the fakes. The raw pointers taken below are for reading the
        // recordings, and they hold only as long as a test doesn't replace the services.
        services.Attribution = std::make_unique<Testing::FakeAttribution>();
        services.Progression = std::make_unique<Testing::FakeProgression>();
        attribution = static_cast<Testing::FakeAttribution*>(services.Attribution.get());
        progression = static_cast<Testing::FakeProgression*>(services.Progression.get());

        // These statics outlive a test's world, so counts and dates left by an earlier test would
        // otherwise turn up in this one's first event.
        AdvertisementManager::adsLevelInfoModel = {};
        PlaytimeCalculator::sessionNumber = 1;
        PlaytimeCalculator::totalTimeInStore = 0;
        PlaytimeCalculator::notLevelTotalTime = 0;
        // Empty dates stand for no level started or ended and no store opened. The first start
        // then measures its time outside levels from the session's start, set below.
        PlaytimeCalculator::levelStartDateTime.reset();
        PlaytimeCalculator::levelEndDateTime.reset();
        PlaytimeCalculator::openStoreDateTime.reset();
        PlaytimeCalculator::sessionStartDateTime = Now();
    }

    Engine::Clock::Date Now() { return world.FrameClock().UtcNow(); }
    // Moves the clock forward without running a frame. The cast turns fractional seconds, such as
    // 12.5, into the clock's own tick.
    void Pass(double seconds) {
        world.FrameClock().SetUtcNow(
            Now() + std::chrono::duration_cast<Engine::Clock::Date::duration>(std::chrono::duration<double>(seconds)));
    }

    Testing::FakeAttribution* attribution = nullptr;
    Testing::FakeProgression* progression = nullptr;
    // Tokens are compared with the loaded settings rather than with literals, so a changed token
    // in the settings doesn't break the tests.
    const std::shared_ptr<const HalvoSDKSettings> settings = HalvoSDKSettings::Load();
};

TEST_F(LevelEventsTest, ALevelStartReportsTheAdsAndTimesSinceTheLastOneAndStartsThemAgain) {
    // The values are interstitials called 2, shown 1 and completed 1, then one rewarded video with
    // a name and the same three counts. They differ where they can, so swapped parameters would
    // show.
    AdvertisementManager::adsLevelInfoModel = {2, 1, 1, {{"Skin", 1, 1, 1}}};
    // Both times are ties that round to the even neighbour: 3.5 becomes 4 and 12.5 becomes 12.
    // Rounding halves up would give 13 for the second, and cutting off would give 3 for the first.
    PlaytimeCalculator::totalTimeInStore = 3.5;
    Pass(12.5);
    HalvoSDK::SendLevelDataStartEvent(3, 40, "");

    ASSERT_EQ(attribution->Events.size(), 1u);
    EXPECT_EQ(attribution->Events[0].Token, settings->adjustLevelDataStartEventToken);
    // The parameters are a vector of pairs, so their order is checked along with their values.
    EXPECT_EQ(attribution->Events[0].CallbackParameters,
              (Parameters{{"level_number_start", "3"},
                          {"interstitialCalled", "2"},
                          {"interstitialsShow", "1"},
                          {"interstitialsComplete", "1"},
                          {"rewardedVideoData",
                           "[{rewardedVideoName: Skin, rewardedVideoCalled: 1, "
                           "rewardedVideoShow: 1, rewardedVideoComplete: 1}]"},
                          {"time_in_store", "4"},
                          {"not_level_time", "12"},
                          {"coins_amount", "40"},
                          {"last_purchase_ID", ""},
                          {"halvo_sdk_version", "1.3.9"}}));
    // Sending the start clears the ad counts and the store time, so the next start reports only
    // what happened after this one.
    EXPECT_EQ(AdvertisementManager::adsLevelInfoModel.interstitialCalled, 0);
    EXPECT_TRUE(AdvertisementManager::adsLevelInfoModel.rewardedVideoData.empty());
    EXPECT_EQ(PlaytimeCalculator::totalTimeInStore, 0);
    // The progression service gets the same start as a kind, 1, and a level name padded to four
    // digits.
    EXPECT_EQ(progression->Events, std::vector<std::string>{"1 level0003"});

    // The next start counts the time outside levels from the last end, and only the first session names the version.
    Pass(30);
    // The complete leaves the end date from which the next start measures. Of the 30 and 7
    // seconds, only the 7 after this call count as time outside levels.
    HalvoSDK::SendLevelDataCompleteEvent(LevelStatus::complete, 3, LevelResult::win, false, 40, 0);
    Pass(7);
    // Only the number changes here, which is enough to drop the version parameter from the next
    // start.
    PlaytimeCalculator::sessionNumber = 2;
    HalvoSDK::SendLevelDataStartEvent(4, 0, "");
    const auto next = attribution->Last();
    EXPECT_EQ(next.at("not_level_time"), "7");
    // With the rewarded video list cleared by the first start, the parameter is still sent, as the
    // word none.
    EXPECT_EQ(next.at("rewardedVideoData"), "none");
    EXPECT_FALSE(next.contains("halvo_sdk_version"));
}

TEST_F(LevelEventsTest, ALevelCompleteReportsItsPlaytimeRoundedHalfToEven) {
    struct Case {
        double Seconds;
        const char* Playtime;
    };
    // The two ties round in opposite directions, so the cases tell the rules apart: halves up
    // would give 13 and 14, cutting off would give 12 and 13, and half to even gives 12 and 14.
    for (const Case& c : {Case{12.5, "12"}, Case{13.5, "14"}, Case{0.4, "0"}}) {
        // Each case sends its own start, so its playtime is measured from there and doesn't
        // include the earlier cases. The recorded events do pile up, hence the checks on the last
        // one.
        HalvoSDK::SendLevelDataStartEvent(7, 0, "");
        Pass(c.Seconds);
        // Moves of -1 leave the moves parameter out of the list below. Zero and above are
        // reported, as the other tests show.
        HalvoSDK::SendLevelDataCompleteEvent(LevelStatus::fail, 7, LevelResult::fail, false, 12, -1);
        EXPECT_EQ(attribution->Events.back().Token, settings->adjustLevelDataCompleteEventToken);
        EXPECT_EQ(attribution->Events.back().CallbackParameters, (Parameters{{"status", "fail"},
                                                                             {"level_number_end", "7"},
                                                                             {"result", "fail"},
                                                                             {"level_playtime", c.Playtime},
                                                                             {"if_continue", "False"},
                                                                             {"coins_amount", "12"}}))
            << c.Seconds;
    }
    // A failed level reaches the progression service as kind 3.
    EXPECT_EQ(progression->Events.back(), "3 level0007");
}

TEST_F(LevelEventsTest, ACompleteWithoutAStartInTheRunLastedNoTime) {
    // An hour goes by after the session's start, but with no level start to measure from, the
    // playtime must be 0 and not 3600.
    Pass(3600);
    HalvoSDK::SendLevelDataCompleteEvent(LevelStatus::complete, 2, LevelResult::none, true, 0, 5);
    const auto parameters = attribution->Last();
    EXPECT_EQ(parameters.at("level_playtime"), "0");
    // The flag is sent as a capitalised word, True or False, and not as 1 or 0.
    EXPECT_EQ(parameters.at("if_continue"), "True");
    EXPECT_EQ(parameters.at("moves"), "5");
}

/// The game's analytics service over the shipped records.
class HalvoAnalyticsTest : public LevelEventsTest {
protected:
    HalvoAnalyticsTest() {
        // The records have to be in place before the service is built on them in the next
        // statement.
        configs.Records = {Engine::Assets::Current().Load<CodeBase::GeneralConfig>("configs/General"),
                           Engine::Assets::Current().Load<CodeBase::AnalyticsConfig>("configs/Analytics")};
        analytics = std::make_unique<HalvoAnalytics>(configs, runtime, progress);
    }

    // The three objects handed to the service are declared before it, so they are destroyed after
    // it.
    Testing::FakeSdkConfigs configs;
    CodeBase::RuntimeProgressService runtime;
    Testing::FakeProgress progress;
    std::unique_ptr<HalvoAnalytics> analytics;
};

TEST_F(HalvoAnalyticsTest, TheGamesEventsBecomeLevelEventsByTheirStatus) {
    struct Case {
        eAnalyticsProgressionEvent Id;
        const char* Status;  ///< Empty for a start.
        const char* Result;
    };
    // Sprints share the level events: a sprint start looks just like a level start, while a
    // completed sprint has the status complete with the result none, as there is no win to report.
    for (const Case& c : {Case{eAnalyticsProgressionEvent::LevelStart, "", ""},
                          Case{eAnalyticsProgressionEvent::LevelWin, "complete", "win"},
                          Case{eAnalyticsProgressionEvent::LevelFail, "fail", "fail"},
                          Case{eAnalyticsProgressionEvent::SprintStarted, "", ""},
                          Case{eAnalyticsProgressionEvent::SprintCompleted, "complete", "none"}}) {
        // Clearing before each case lets the size check prove that one game event makes exactly
        // one attribution event.
        attribution->Events.clear();
        analytics->SendProgressionEvent(c.Id, 6, 88);
        ASSERT_EQ(attribution->Events.size(), 1u) << Engine::NameOf(c.Id);
        const auto parameters = attribution->Last();
        if (*c.Status == '\0') {
            EXPECT_EQ(parameters.at("level_number_start"), "6");
            EXPECT_EQ(parameters.at("coins_amount"), "88");
            continue;
        }
        EXPECT_EQ(parameters.at("status"), c.Status) << Engine::NameOf(c.Id);
        EXPECT_EQ(parameters.at("result"), c.Result) << Engine::NameOf(c.Id);
        // The game's call passes only a level and coins, so moves and the continue flag arrive as
        // 0 and False.
        EXPECT_EQ(parameters.at("moves"), "0");
        EXPECT_EQ(parameters.at("if_continue"), "False");
        EXPECT_EQ(parameters.at("coins_amount"), "88");
    }
    attribution->Events.clear();
    // The None event must be dropped without sending anything.
    analytics->SendProgressionEvent(eAnalyticsProgressionEvent::None, 6, 88);
    EXPECT_TRUE(attribution->Events.empty());
}

TEST_F(HalvoAnalyticsTest, TimeInTheStoreIsReportedByTheNextLevelStart) {
    analytics->SendCustomEvent(eAnalyticsCustomEvent::StoreOpen);
    // The 2.6 seconds between opening and closing the store are kept until the next level start,
    // which reports them rounded, as 3.
    Pass(2.6);
    analytics->SendCustomEvent(eAnalyticsCustomEvent::StoreClosed);
    // An unknown custom event sent in between must leave the stored time as it is.
    analytics->SendCustomEvent(eAnalyticsCustomEvent::None);
    analytics->SendProgressionEvent(eAnalyticsProgressionEvent::LevelStart, 2, 0);
    EXPECT_EQ(attribution->Last().at("time_in_store"), "3");
    // The list holds the level start alone. The progression-only service in the next test does
    // send design events for the store.
    EXPECT_EQ(progression->Events, std::vector<std::string>{"1 level0002"}) << "no design event for the store";
}

TEST_F(HalvoAnalyticsTest, TheProgressionOnlyServiceNamesLevelsWithFourDigits) {
    // This service takes no runtime or progress objects and writes the level name with a capital
    // letter, unlike the static senders.
    GAAnalytics progressionOnly(configs);
    progressionOnly.SendProgressionEvent(eAnalyticsProgressionEvent::LevelStart, 7, 10);
    progressionOnly.SendProgressionEvent(eAnalyticsProgressionEvent::SprintCompleted, 7, 10);
    // The false outcome gives kind 3 for level 12, while the completed sprint above gives kind 2.
    progressionOnly.SendLevelFinished(false, 12.9f, 12);
    progressionOnly.SendCustomEvent(eAnalyticsCustomEvent::StoreOpen);
    progressionOnly.SendStoreClosed();
    EXPECT_EQ(progression->Events, (std::vector<std::string>{"1 Level0007", "2 Level0007", "3 Level0012",
                                                             "design store_open", "design store_closed"}));
    // Nothing may reach the attribution service from here, or level events would be counted there
    // twice when both services run.
    EXPECT_TRUE(attribution->Events.empty());
}

}  // namespace
}  // namespace Halvoro
