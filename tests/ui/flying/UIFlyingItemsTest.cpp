/*
 * Launches reward icons from one point to another and checks that the reward is paid in full, in
 * the right shares and with the callbacks in order. `FlyWithReward` splits a reward over a limited
 * number of icons, pays a share as each one arrives and then calls the final callback, while `Fly`
 * moves icons without a reward. `RewardFlight` does the splitting and is also tested without a
 * layer. Icons are children of the layer until they land, so counting its children tells how many
 * are in flight. The waits are chosen around the presets' durations of 0.5 to 1 s.
 */
#include "ui/flying/UIFlyingItems.h"

#include <map>
#include <numeric>
#include <set>

#include "../UIFakes.h"
#include "core/ReadRecord.h"
#include "core/assets/AssetsProvider.h"
#include "core/configs/ConfigsService.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Device.h"
#include "engine/scene/Object.h"
#include "support/WorldTest.h"
#include "ui/flying/RewardFlight.h"

namespace CodeBase {
namespace {

using Engine::Vec3;

// About 762 units apart, far more than the largest burst radius of 80, so an icon near its start
// cannot be mistaken for one that has landed.
constexpr Vec3 From{100, 200, 0};
constexpr Vec3 To{400, 900, 0};

/// A flying icons layer on its own, with icons of 0.5 to 1 s, the gems icon bursting and the gold icon not.
class UIFlyingItemsTest : public Testing::WorldTest {
protected:
    UIFlyingItemsTest() {
        // Only two kinds get a preset. Another one, such as `StarFly`, takes the path of a key
        // that has none.
        configs.Records = {Testing::ReadRecord<UIConfig>(R"({"_flyingItems": [
            {"Key": "GemsRewardFly", "Duration": [0.5, 1], "Radius": [40, 80], "UseBurst": true},
            {"Key": "GoldRewardFly", "Duration": [0.5, 1], "Radius": [40, 80], "UseBurst": false, "Easing": 21}]})"),
                           Testing::ReadRecord<GeneralConfig>(R"({"CoinsLauncherCoinsLimit": 100})")};
        // Bound before the layer is added, so that it finds its services from the start.
        Engine::Container& services = world.AllScenes().ProjectServices();
        services.BindInstance<IConfigsService>(configs);
        services.BindInstance<IUIFactory>(factory);
        services.BindInstance<IPersistentProgressService>(progress);
        layer = &NewObject("FlyingItems").Add<UIFlyingItems>();
    }

    int IconsInFlight() const { return static_cast<int>(layer->Self().Children().size()); }

    // Members are built in this order and before the constructor's body: `factory` takes
    // `configs`, so it has to come after it.
    Engine::Device& device = world.AddSystem<Engine::Device>("US");
    Testing::FakeConfigs configs;
    Testing::FakeUIFactory factory{configs};
    Testing::FakeProgress progress;
    UIFlyingItems* layer = nullptr;
};

// What happens 0.3 s into the flights, before any icon can have landed.
enum class Ending { Lands, WindowCloses, IconsAreLost, GameQuits };

TEST_F(UIFlyingItemsTest, ARewardArrivesInFullHoweverItsFlightEnds) {
    struct Flight {
        int Reward;
        std::vector<int> Shares;
        int Ended = 0;
    };
    // The game quits once, so it is the last ending.
    for (const Ending ending : {Ending::Lands, Ending::WindowCloses, Ending::IconsAreLost, Ending::GameQuits}) {
        SCOPED_TRACE(testing::Message() << "ending " << static_cast<int>(ending));
        // The window that launches the flights; what pays holds only the balance.
        Engine::Ref<Engine::Object> window = NewObject("Window");
        // Below, at and above the limit of 100 icons. The reward of 12345 flies as 100 icons: 99
        // pay 123 each, 12177 together, and the last pays 168. The callbacks keep references to
        // these elements, so the vector must not grow once the flights are launched.
        std::vector<Flight> flights{{1}, {7}, {100}, {12345}};
        for (Flight& flight : flights) {
            layer->FlyWithReward(
                eUIFlyingItems::GemsRewardFly, flight.Reward, From, To,
                [&flight](int share) { flight.Shares.push_back(share); }, 0, [&flight] { ++flight.Ended; });
        }
        // One icon for each unit of reward up to the limit, so 12345 adds 100 and the total is
        // 208.
        EXPECT_EQ(IconsInFlight(), 1 + 7 + 100 + 100);
        // Shorter than the shortest duration of 0.5 s, so all the shares are still to be paid when
        // the ending strikes.
        Wait(0.3f);
        for (const Flight& flight : flights) EXPECT_TRUE(flight.Shares.empty()) << "no icon is due yet";
        const int savesBefore = progress.Saves;
        // The callbacks do not use the window, so its flights must go on and pay as if it were
        // still there.
        if (ending == Ending::WindowCloses) window->Destroy();
        // A destroyed icon still counts as an arrival: the checks below expect as many shares as
        // for a normal landing, and the final callback once.
        if (ending == Ending::IconsAreLost) {
            for (Engine::Object* icon : layer->Self().Children()) icon->Destroy();
        }
        if (ending == Ending::GameQuits) device.RequestQuit();
        // Checked before another frame runs. Four flights are open, yet the quit saves only once.
        EXPECT_EQ(progress.Saves, savesBefore + (ending == Ending::GameQuits ? 1 : 0)) << "saved at once on quit";
        // With the 0.3 s before it this makes 1.5 s, past the longest duration of 1 s. The flights
        // must be over by the end of this pass, because their callbacks refer to `flights`.
        Wait(1.2f);
        // The reference is false once the window has been destroyed, so only the endings that
        // spared it get here.
        if (window) window->Destroy();

        EXPECT_EQ(IconsInFlight(), 0);
        for (const Flight& flight : flights) {
            SCOPED_TRACE(testing::Message() << "reward " << flight.Reward);
            EXPECT_EQ(std::accumulate(flight.Shares.begin(), flight.Shares.end(), 0), flight.Reward);
            if (ending == Ending::GameQuits) {
                // No icon had landed, so the one share is the whole reward.
                EXPECT_EQ(flight.Shares.size(), 1u) << "the rest in one share";
                EXPECT_EQ(flight.Ended, 0) << "the flow does not go on as the game ends";
                continue;
            }
            const int icons = std::min(flight.Reward, 100);
            EXPECT_EQ(static_cast<int>(flight.Shares.size()), icons);
            EXPECT_EQ(flight.Ended, 1);
            // Every share but the last is the same; the last takes the remainder.
            EXPECT_EQ(std::count(flight.Shares.begin(), flight.Shares.end() - 1, flight.Reward / icons), icons - 1);
        }
    }
}

TEST_F(UIFlyingItemsTest, TheRemainderGoesToTheLastArrivalAndTheLimitIsAtLeastOne) {
    struct Case {
        int Reward, Limit, Icons, Share, Last;
    };
    // 250 over a limit of 100 gives shares of 2: 99 of them make 198 and the last pays 52. A limit
    // of 0 or -3 counts as 1, so a single icon carries all 5.
    for (const Case& c : {Case{101, 100, 100, 1, 2}, Case{250, 100, 100, 2, 52}, Case{7, 100, 7, 1, 1},
                          Case{5, 0, 1, 5, 5}, Case{5, -3, 1, 5, 5}}) {
        std::vector<int> shares;
        RewardFlight flight(c.Reward, c.Limit, [&shares](int share) { shares.push_back(share); });
        ASSERT_EQ(flight.IconCount(), c.Icons) << c.Reward << " over " << c.Limit;
        // Two arrivals more than there are icons, to show that the extra ones pay nothing.
        for (int i = 0; i < c.Icons + 2; ++i) flight.Arrive();
        ASSERT_EQ(static_cast<int>(shares.size()), c.Icons) << "arrivals beyond the icons pay nothing";
        EXPECT_EQ(shares.front(), c.Share);
        EXPECT_EQ(shares.back(), c.Last);
        // False, as there is nothing left to pay after the last arrival.
        EXPECT_FALSE(flight.Settle());
    }
    // The config refuses a limit of 0 when it is read, so the lower bound in `RewardFlight`
    // matters only to callers that pass their own limit.
    EXPECT_THROW(Testing::ReadRecord<GeneralConfig>(R"({"CoinsLauncherCoinsLimit": 0})"), Engine::DataError);
}

TEST_F(UIFlyingItemsTest, TheFinalCallbackWaitsItsDelayAfterTheLastArrival) {
    int arrivals = 0;
    float lastArrival = -1, end = -1;
    layer->FlyWithReward(
        eUIFlyingItems::GoldRewardFly, 3, From, To,
        [&](int) {
            ++arrivals;
            // Overwritten by each icon, so it ends up holding the time of the last one.
            lastArrival = Engine::Time().Time();
        },
        0.25f, [&] { end = Engine::Time().Time(); });
    Wait(1.5f);
    ASSERT_EQ(arrivals, 3);
    // Callbacks come on whole frames, hence a tolerance of one and a half frames.
    EXPECT_NEAR(end - lastArrival, 0.25f, 1.5f / framesPerSecond);
}

TEST_F(UIFlyingItemsTest, GroupsFlyTogetherAndTheOverallCallbackFollowsTheLastGroup) {
    std::vector<std::string> calls;
    // `name` is captured by value because the callbacks run long after this lambda has returned.
    const auto group = [&calls](eUIFlyingItems id, int reward, std::string name) {
        FlyingItemsGroupInfo info;
        info.ItemID = id;
        info.OverallReward = reward;
        info.From = From;
        info.To = To;
        info.ItemArrivedCallback = [&calls, name](int share) { calls.push_back(name + " +" + std::to_string(share)); };
        info.Callback = [&calls, name] { calls.push_back(name + " ended"); };
        return info;
    };
    // The gold group pays nothing and ends at once, but the overall callback still waits for the
    // two gems.
    layer->FlyWithReward([&calls] { calls.push_back("all ended"); }, {group(eUIFlyingItems::GemsRewardFly, 2, "gems"),
                                                                      group(eUIFlyingItems::GoldRewardFly, 0, "gold")});
    EXPECT_THAT(calls, testing::ElementsAre("gold ended")) << "nothing to pay ends during the call";
    EXPECT_EQ(IconsInFlight(), 2);
    Wait(1.2f);
    EXPECT_THAT(calls, testing::ElementsAre("gold ended", "gems +1", "gems +1", "gems ended", "all ended"));

    calls.clear();
    // With no icon to wait for, the overall callback also comes during the call, after the group's
    // own.
    layer->FlyWithReward([&calls] { calls.push_back("all ended"); }, {group(eUIFlyingItems::GemsRewardFly, 0, "gems")});
    EXPECT_THAT(calls, testing::ElementsAre("gems ended", "all ended"));
}

TEST_F(UIFlyingItemsTest, AKeyWithoutAPresetLogsPaysAtOnceAndCallsBack) {
    int paid = 0, ended = 0;
    // No time passes before the checks: the reward is paid and the final callback called during
    // the call, without the delay of 0.25 s.
    layer->FlyWithReward(
        eUIFlyingItems::StarFly, 9, From, To, [&paid](int share) { paid += share; }, 0.25f, [&ended] { ++ended; });
    EXPECT_EQ(paid, 9);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(IconsInFlight(), 0);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("StarFly")));

    // Without a reward there is nothing to make good, so the arrival callback must not be called;
    // the error is still logged.
    layer->Fly(eUIFlyingItems::StarFly, From, To, 1, [](FlyingItem&) { FAIL(); });
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(UIFlyingItemsTest, AnIconBurstsOutOrStartsAtItsBurstPointAndLandsOnTheTarget) {
    struct Case {
        eUIFlyingItems Id;
        float Farthest;  ///< From the start, of the icons in the frame of their launch.
        float LeastFarthest;
    };
    // A bursting icon leaves the start; the other starts inside its burst disc, up to the largest radius away.
    for (const Case& c : {Case{eUIFlyingItems::GemsRewardFly, 20, 0}, Case{eUIFlyingItems::GoldRewardFly, 85, 30}}) {
        std::vector<Vec3> landings;
        // The position is taken inside the callback, as the icon is destroyed after landing.
        layer->Fly(c.Id, From, To, 20, [&landings](FlyingItem& icon) { landings.push_back(icon.Self().Position()); });
        float farthest = 0;
        // No frame has passed since the launch, so these are the starting positions.
        for (const Engine::Object* icon : layer->Self().Children()) {
            farthest = std::max(farthest, glm::distance(icon->Position(), From));
        }
        EXPECT_LE(farthest, c.Farthest);
        EXPECT_GE(farthest, c.LeastFarthest) << "spread over the disc";
        Wait(1.2f);
        ASSERT_EQ(landings.size(), 20u);
        for (const Vec3& landing : landings) EXPECT_LT(glm::distance(landing, To), 0.01f);
        EXPECT_EQ(IconsInFlight(), 0) << "each destroys itself";
    }
}

TEST_F(UIFlyingItemsTest, PlayingAnIconAgainRestartsItAndDropsTheFirstCallback) {
    std::vector<int> calls;
    layer->Fly(eUIFlyingItems::GoldRewardFly, From, To, 1, [&calls](FlyingItem&) { calls.push_back(1); });
    FlyingItem& icon = layer->Self().Children().front()->Get<FlyingItem>();
    // Under the shortest duration of 0.5 s, so the icon is still flying and the reference to it is
    // valid.
    Wait(0.4f);
    icon.Play(To, From, [&calls](FlyingItem&) { calls.push_back(2); });
    Wait(1.2f);
    EXPECT_THAT(calls, testing::ElementsAre(2));

    // Added by hand and never given a preset: it logs an error, but still flies and calls back, so
    // nobody waits for it in vain.
    FlyingItem& unset = NewObject("Unset").Add<FlyingItem>();
    bool hasArrived = false;
    unset.Play(From, To, [&hasArrived](FlyingItem&) { hasArrived = true; });
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Setup FlyingItem before flying")));
    Wait(1.3f);
    EXPECT_TRUE(hasArrived) << "on the default preset";
}

/// Of the pixels that are nearly opaque, 0..1.
float MeanLuminance(const Engine::Texture& sprite) {
    const Engine::Bitmap& pixels = sprite.Pixels();
    float sum = 0;
    int count = 0;
    for (int y = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x) {
            const Engine::Color color = pixels.At(x, y).ToColor();
            // Leaves out the clear margin and soft edges, which would change the mean by the shape
            // of an icon rather than its colour.
            if (color.A < 0.8f) continue;
            // The Rec. 709 weights add up to 1: white gives 1, pure green 0.7152.
            sum += 0.2126f * color.R + 0.7152f * color.G + 0.0722f * color.B;
            ++count;
        }
    }
    // A sprite without a nearly opaque pixel gives 0 instead of a division by zero.
    return count ? sum / static_cast<float>(count) : 0;
}

TEST_F(UIFlyingItemsTest, TheGameHasAnIconOfItsOwnForEveryKindAndGemsAreTheBrightest) {
    // The game's own configs, read through the real services; the fixture's presets are not used
    // here.
    AssetsProvider provider;
    ConfigsService game(provider);
    Testing::FakeUIFactory gameFactory(game);
    std::set<std::string> sprites;
    std::map<eUIFlyingItems, float> luminance;
    for (const eUIFlyingItems id : Engine::AllValues<eUIFlyingItems>()) {
        if (id == eUIFlyingItems::None) continue;
        FlyingItem& icon = gameFactory.CreateFlyingItem(id, layer->Self());
        EXPECT_EQ(icon.Self().Name(), "FlyingItem_" + std::string(Engine::NameOf(id)));
        ASSERT_NE(icon.Self().Get<Engine::Image>().Sprite(), nullptr) << Engine::NameOf(id);
        sprites.insert(icon.Config()->Sprite.Address);
        luminance[id] = MeanLuminance(*icon.Self().Get<Engine::Image>().Sprite());
    }
    // A set keeps equal addresses once, so two kinds that share a sprite would make it smaller.
    EXPECT_EQ(sprites.size(), 6u);
    for (const auto& [id, value] : luminance) {
        // The two gem kinds are the measure for the others and are not compared with each other.
        // Both are in the map already, so the lookups below add nothing to it while it is being
        // walked.
        if (id == eUIFlyingItems::GemsRewardFly || id == eUIFlyingItems::GemPicked) continue;
        EXPECT_LT(value, luminance[eUIFlyingItems::GemsRewardFly]) << Engine::NameOf(id);
        EXPECT_LT(value, luminance[eUIFlyingItems::GemPicked]) << Engine::NameOf(id);
    }
    EXPECT_GE(game.GetConfig<GeneralConfig>()->CoinsLauncherCoinsLimit, 1);
}

}  // namespace
}  // namespace CodeBase
