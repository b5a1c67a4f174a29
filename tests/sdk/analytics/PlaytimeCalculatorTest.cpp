/*
 * Runs the playtime calculator as a component in a world with a store and a device, and checks how
 * it counts sessions and time spent on ads. A launch is a spawned object and one frame; an absence
 * is the device losing focus, the clock moving on and the focus coming back. The session number
 * lives both in a static and in the store, and the tests compare the two because they may differ.
 */
#include "sdk/analytics/PlaytimeCalculator.h"

#include "engine/platform/Device.h"
#include "engine/storage/Store.h"
#include "sdk/SdkComponents.h"
#include "support/WorldTest.h"

namespace Halvoro {
namespace {

class PlaytimeCalculatorTest : public Testing::WorldTest {
protected:
    PlaytimeCalculatorTest() {
        RegisterSdkComponents(world.Types());
        // The statics survive from test to test, so they are put back before a calculator exists.
        PlaytimeCalculator::sessionNumber = 0;
        PlaytimeCalculator::currentTotalSessionTime = 0;
        PlaytimeCalculator::currentTotalAdsTime = 0;
        PlaytimeCalculator::isOnFocusFromAds = false;
    }

    /// The store's folder goes before the world does.
    ~PlaytimeCalculatorTest() override { store.Flush(); }

    /// One launch of the game: the calculator's first frame.
    Engine::Object& Launch() {
        Engine::Object& calculator = Spawn(R"({"components": {"PlaytimeCalculator": {}}})");
        Step();
        return calculator;
    }

    void Away(double seconds, bool isAdShowing) {
        // The flag has to be set before the focus changes, and the clock has to move between the
        // two changes, since that gap is the absence being measured.
        PlaytimeCalculator::isOnFocusFromAds = isAdShowing;
        device.SetFocus(false);
        world.FrameClock().SetUtcNow(
            world.FrameClock().UtcNow() +
            std::chrono::duration_cast<Engine::Clock::Date::duration>(std::chrono::duration<double>(seconds)));
        device.SetFocus(true);
    }

    Testing::TemporaryFolder folder;
    Engine::Store& store = world.AddSystem<Engine::Store>(folder.Path());
    Engine::Device& device = world.AddSystem<Engine::Device>("US");
};

TEST_F(PlaytimeCalculatorTest, EachLaunchCountsASessionAndStoresIt) {
    // The first calculator is destroyed before the second launch, so the count of 2 comes from two
    // launches and not from two living calculators.
    Launch().Destroy();
    EXPECT_EQ(PlaytimeCalculator::sessionNumber, 1);
    EXPECT_EQ(store.Number(PlaytimeCalculator::SessionNumberKey), 1.0);
    EXPECT_EQ(PlaytimeCalculator::sessionStartDateTime, world.FrameClock().UtcNow());
    Step();
    Launch();
    EXPECT_EQ(PlaytimeCalculator::sessionNumber, 2);
    EXPECT_EQ(store.Number(PlaytimeCalculator::SessionNumberKey), 2.0);
}

TEST_F(PlaytimeCalculatorTest, OnlyALongAbsenceWithAnAdOnScreenStartsANewSession) {
    struct Case {
        double Seconds;
        bool IsAdShowing;
        int Session;
        double AdsTime;
    };
    Launch();
    // The cases build on each other and must stay in this order. 31 minutes without an ad change
    // nothing; 10 minutes with one add 600 seconds of ads; 31 minutes with one add 1860, making
    // 2460, and start session 2.
    for (const Case& c : {Case{31 * 60, false, 1, 0}, Case{10 * 60, true, 1, 600}, Case{31 * 60, true, 2, 2460}}) {
        // A value other than zero is set before each absence, so the zero checked at the end must
        // come from the new session.
        PlaytimeCalculator::currentTotalSessionTime = 100;
        Away(c.Seconds, c.IsAdShowing);
        EXPECT_EQ(PlaytimeCalculator::sessionNumber, c.Session) << c.Seconds << " " << c.IsAdShowing;
        EXPECT_EQ(PlaytimeCalculator::currentTotalAdsTime, c.AdsTime);
        // The flag is cleared on return, so the next absence isn't taken for an ad as well.
        EXPECT_FALSE(PlaytimeCalculator::isOnFocusFromAds);
    }
    EXPECT_EQ(PlaytimeCalculator::currentTotalSessionTime, 0) << "the new session starts from nothing";
    EXPECT_EQ(store.Number(PlaytimeCalculator::SessionNumberKey), 1.0) << "only the launches are stored";
}

}  // namespace
}  // namespace Halvoro
