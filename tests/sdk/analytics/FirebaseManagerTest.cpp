/*
 * Follows remote values from a local HTTP server through the Firebase manager into both the game's
 * remote config and the SDK's own values. Each test picks an address, calls Run, and then compares
 * the two sides. Run starts the manager first and brings the game's scene in later, because the
 * manager needs the game's defaults before it counts as initialised. Changes to the remote record,
 * the settings or the listeners therefore have to be made before Run. A second fixture adds
 * analytics and attribution fakes to check the event sent for a remote test.
 */
#include "sdk/analytics/FirebaseManager.h"

#include <thread>

#include "../SdkFakes.h"
#include "core/configs/RemoteConfig.h"
#include "engine/net/Http.h"
#include "engine/storage/Store.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/SdkComponents.h"
#include "sdk/analytics/RemoteConfigValues.h"
#include "sdk/services/OutsideServices.h"
#include "sdk/services/local/LocalRemoteConfig.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace Halvoro {
namespace {

using CodeBase::eRemoteValueID;

void Routes(httplib::Server& server) {
    const auto answer = [](std::string body) {
        // The handler copies the body because it answers requests long after Routes has returned.
        return [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/json");
        };
    };
    server.Get("/good", answer(R"({"int_grace_level": 2, "int_grace_time": 20, "cooldown_between_INTs": 30,
                                   "cooldown_after_RVs": 15.5, "show_int_if_fail": false})"));
    // Each value is wrong in its own way: a word for a number, two texts that read as infinite
    // (1e999 is beyond the range of a double), an object for a number, and a word for a flag.
    server.Get("/malformed", answer(R"({"int_grace_level": "soon", "int_grace_time": "inf",
                                        "cooldown_between_INTs": "1e999", "cooldown_after_RVs": {"seconds": 1},
                                        "show_int_if_fail": "maybe"})"));
    server.Get("/rubbish", answer("int_grace_level=2"));
    server.Get("/test", answer(R"({"test_name": "b", "test_id": "7", "test_parameter": "cooldown",
                                   "is_baseline": false, "test_value": 2.5})"));
}

/// The SDK root's remote configuration beside a game scene that holds the fetcher, with the game's shipped remote
/// values unless a test gives others.
class RemoteValuesTest : protected Testing::LoopbackServer, public Testing::WorldTest {
protected:
    // The server is the first base class, so it is constructed before the world and destroyed
    // after it.
    RemoteValuesTest() : LoopbackServer(Routes) {
        FirebaseManagerReset::Reset();
        RemoteConfigValues = {};
        world.AddSystem<Engine::Store>(folder.Path());
        http = &world.AddSystem<Engine::Http>();
        services = &world.AddSystem<OutsideServices>();
        RegisterSdkComponents(world.Types());
        world.AllScenes().ProjectServices().BindInstance<CodeBase::IConfigsService>(configs);
        AddAsset("scenes/Game.scene.json",
                 R"({"children": [{"name": "RemoteConfig", "components": {"FirebaseConfigFetcher": {}}}]})");
        // Loaded here but handed to the configs in Run, so a test can alter the record in between.
        remote = Engine::Assets::Current().Load<CodeBase::RemoteConfig>("configs/Remote");
    }

    /// Starts the manager, lets the game's scene in after a while, and waits for the fetch to end.
    void Run(const std::string& address) {
        configs.Records = {remote};
        services->RemoteConfig = std::make_unique<LocalRemoteConfig>(http, address);
        auto messaging = std::make_unique<Testing::FakeMessaging>();
        this->messaging = messaging.get();
        services->Messaging = std::move(messaging);
        // Called once the test's own services are in place, and it leaves them in use: the fake
        // messaging still receives the topic afterwards.
        InstallLocalServices(world);

        Spawn(R"({"components": {"FirebaseManager": {}}})");
        Step(30);
        EXPECT_FALSE(FirebaseManager::IsInitialized()) << "the defaults wait for the game's scene";
        // The task is not awaited; the loop below steps the world until the scene has loaded and
        // the fetch is over.
        static_cast<void>(world.AllScenes().LoadAsync("Game", Engine::LoadMode::Additive));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The answer comes from a real server, outside the world's clock, so each step is followed
        // by a short real sleep. The deadline of ten seconds keeps a lost answer from hanging the
        // test; the loop then just ends, and the checks after it have to notice.
        while (!(FirebaseManager::IsInitialized() &&
                 services->RemoteConfig->Info().LastFetchStatus != eLastFetchStatus::Pending) &&
               std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Step(2);
    }

    long long GameGraceLevel() const { return remote->GetRemoteValue(eRemoteValueID::IntGraceLevel).LongValue(); }
    bool GameShowIfFail() const { return remote->GetRemoteValue(eRemoteValueID::ShowIntIfFail).BoolValue(); }

    Testing::TemporaryFolder folder;
    Testing::FakeSdkConfigs configs;
    std::shared_ptr<CodeBase::RemoteConfig> remote;
    Engine::Http* http = nullptr;
    OutsideServices* services = nullptr;
    Testing::FakeMessaging* messaging = nullptr;
};

TEST_F(RemoteValuesTest, WithoutAnAddressTheGamesDefaultsReplaceTheSdksOwn) {
    Run("");
    ASSERT_TRUE(FirebaseManager::IsInitialized());
    EXPECT_EQ(GameGraceLevel(), 5);
    // The SDK starts from 0 for this key, so the 5 seen here must come from the game's record.
    EXPECT_EQ(RemoteConfigValues.int_grace_level, 5);
    EXPECT_EQ(RemoteConfigValues.cooldown_between_INTs, 90);
    EXPECT_EQ(RemoteConfigValues.cooldown_after_RVs, 90);
    EXPECT_TRUE(GameShowIfFail());
    EXPECT_EQ(messaging->Topics, std::vector<std::string>{"Halvoro"});
}

TEST_F(RemoteValuesTest, WithoutTheOverrideTheSdksDefaultHoldsForAKeyBothHave) {
    // Both sides define the grace level, and without the override the SDK's 0 wins over the game's
    // 5. A key that the SDK does not have keeps the game's value in either case.
    remote->OverrideHalvoroDefaultValue = false;
    Run("");
    EXPECT_EQ(GameGraceLevel(), 0);
    EXPECT_EQ(RemoteConfigValues.int_grace_level, 0);
    EXPECT_EQ(RemoteConfigValues.cooldown_between_INTs, 0);
    EXPECT_EQ(remote->GetRemoteValue(eRemoteValueID::PlusLengthFirstLevel).LongValue(), 5) << "a key of the game's own";
}

TEST_F(RemoteValuesTest, FetchedValuesChangeTheInterstitialRules) {
    Run(Url("/good"));
    // The game's record and the SDK's values are separate copies, so both are checked. All five
    // keys differ from the defaults, which rules out a pass without a fetch.
    EXPECT_EQ(GameGraceLevel(), 2);
    EXPECT_FALSE(GameShowIfFail());
    EXPECT_EQ(RemoteConfigValues.int_grace_level, 2);
    EXPECT_EQ(RemoteConfigValues.int_grace_time, 20);
    EXPECT_EQ(RemoteConfigValues.cooldown_between_INTs, 30);
    EXPECT_EQ(RemoteConfigValues.cooldown_after_RVs, 15.5);
    EXPECT_FALSE(RemoteConfigValues.show_int_if_fail);
}

TEST_F(RemoteValuesTest, MalformedValuesChangeNothingAndTimesWithoutEndCountAsNone) {
    Run(Url("/malformed"));
    EXPECT_EQ(GameGraceLevel(), 5);
    EXPECT_TRUE(GameShowIfFail());
    // The word and the object cannot be read as numbers, so the defaults of 5 and 90 stay. The
    // infinite times are read but become 0, which is no waiting at all, instead of blocking
    // interstitials for good.
    EXPECT_EQ(RemoteConfigValues.int_grace_level, 5);
    EXPECT_EQ(RemoteConfigValues.cooldown_after_RVs, 90);
    EXPECT_EQ(RemoteConfigValues.int_grace_time, 0);
    EXPECT_EQ(RemoteConfigValues.cooldown_between_INTs, 0);
}

TEST_F(RemoteValuesTest, AnAnswerThatIsNoObjectChangesNothingAndRaisesNoEvent) {
    bool isRaised = false;
    Engine::Object& listener = NewObject("Listener");
    // Added before Run so that an event raised at any point of the fetch would be noticed.
    FirebaseManager::OnRemoteConfigValuesReceived.Add(&listener, [&isRaised] { isRaised = true; });
    Run(Url("/rubbish"));
    EXPECT_FALSE(isRaised);
    EXPECT_EQ(GameGraceLevel(), 5);
    // The game's record has its 5, but the SDK's cooldown stays at 0, unlike the 90 it gets when
    // there is no address at all.
    EXPECT_EQ(RemoteConfigValues.cooldown_between_INTs, 0);
}

/// With a token for the remote-configuration test event in the settings.
class RemoteTestEventTest : public RemoteValuesTest {
protected:
    RemoteTestEventTest() {
        std::string text =
            Engine::Assets::Current().Locate("HalvoSDK/Settings", HalvoSDKSettings::Suffixes).ReadBytes();
        const std::string empty = R"("adjustTestEventToken": "")";
        // The settings must contain the searched text exactly, spacing included: replace throws
        // std::out_of_range when find returns npos. The rest of the shipped settings stays as it
        // is.
        text.replace(text.find(empty), empty.size(), R"("adjustTestEventToken": "t")");
        AddAsset("HalvoSDK/Settings.sdk.json", text);
        services->Analytics = std::make_unique<Testing::FakeAnalytics>();
        services->Attribution = std::make_unique<Testing::FakeAttribution>();
        analytics = static_cast<Testing::FakeAnalytics*>(services->Analytics.get());
        attribution = static_cast<Testing::FakeAttribution*>(services->Attribution.get());
        attribution->IsAttributed = true;
    }

    Testing::FakeAnalytics* analytics = nullptr;
    Testing::FakeAttribution* attribution = nullptr;
};

TEST_F(RemoteTestEventTest, IsSentSixSecondsAfterTheValuesWhenARemoteTestRuns) {
    Run(Url("/test"));
    // At this point the values have arrived but the delay has not passed, so just the start event
    // is there.
    EXPECT_EQ(analytics->Names, std::vector<std::string>{"Halvo SDK: 1.3.9"});
    Wait(FirebaseManager::TestEventDelay);
    ASSERT_EQ(attribution->Events.size(), 1u);
    EXPECT_EQ(attribution->Events[0].Token, "t");
    // The list is compared in order. Values are sent as text: the flag false becomes "False" and
    // the number 2.5 becomes "2.5".
    EXPECT_EQ(attribution->Events[0].CallbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"firebase_test", "firebase_test"},
                                                                {"test_name", "b"},
                                                                {"test_id", "7"},
                                                                {"test_parameter", "cooldown"},
                                                                {"is_baseline", "False"},
                                                                {"test_value", "2.5"}}));
    EXPECT_EQ(analytics->Names, (std::vector<std::string>{"Halvo SDK: 1.3.9", "test_tested", "attribution_organic"}));
}

TEST_F(RemoteTestEventTest, IsNotSentWhileTheTestValuesAreTheDefaults) {
    Run("");
    Wait(FirebaseManager::TestEventDelay);
    // The same delay passes as in the test above, so a wrongly scheduled event would have been
    // sent by now. Analytics still hears that no test ran.
    EXPECT_TRUE(attribution->Events.empty());
    EXPECT_EQ(analytics->Names,
              (std::vector<std::string>{"Halvo SDK: 1.3.9", "test_not_tested", "attribution_organic"}));
}

TEST_F(RemoteValuesTest, APushTokenIsNeverLogged) {
    Run("");
    // Raised by hand after Run, when the manager is already listening. The text of a message is
    // logged, as the last check shows, while the token must appear in neither the infos nor the
    // warnings.
    messaging->OnTokenReceived("device-secret-token");
    messaging->OnMessageReceived("Come back");
    for (const auto* lines : {&log.Infos(), &log.Warnings()}) {
        for (const std::string& line : *lines) EXPECT_EQ(line.find("device-secret-token"), std::string::npos) << line;
    }
    EXPECT_THAT(log.Infos(), testing::Contains("Notification received: Come back"));
}

}  // namespace
}  // namespace Halvoro
