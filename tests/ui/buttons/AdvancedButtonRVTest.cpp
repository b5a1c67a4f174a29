/*
 * Checks a button whose click is paid for with a video: the press stays pending while the ads fake
 * shows the video, and its end decides between "up" and "failed". Tests tap, tell the fake how the
 * video ended, and compare the recorded events, with "rewarded" added to the list by the test
 * class. Reading the list with Heard also empties it, so each comparison covers what happened
 * since the last one.
 */
#include "ButtonFixture.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace {

using namespace CodeBase;
using Strings = std::vector<std::string>;

class RVButtonTest : public Testing::ButtonTest {
protected:
    AdvancedButtonRV& MakeButton(const std::string& fields = R"({"_rvID": "PlusLengthButton"})") {
        AdvancedButtonRV& button = SpawnButton<AdvancedButtonRV>("AdvancedButtonRV", fields);
        button.OnRVSuccess.Add(&owner, [this] { heard.emplace_back("rewarded"); });
        Record(button);
        Step();
        // Drops what the button announces at start, so tests begin with an empty list.
        Heard();
        return button;
    }
};

TEST_F(RVButtonTest, AClickWaitsForTheVideosEnd) {
    MakeButton();
    struct Ending {
        const char* Name;
        // A pointer to a member of the fake, so one loop can run the three endings.
        void (Testing::FakeAds::*End)();
        Strings Expected;
    };
    const Ending endings[] = {
        {"rewarded", &Testing::FakeAds::Succeed, {"rewarded", "up"}},
        {"skipped", &Testing::FakeAds::Finish, {"failed"}},
        {"not shown", &Testing::FakeAds::Fail, {"failed"}},
    };
    for (const Ending& ending : endings) {
        Tap();
        EXPECT_EQ(Heard(), (Strings{"down"})) << ending.Name << ": nothing more until the video ends";
        ASSERT_FALSE(ads.Shown.empty());
        EXPECT_EQ(ads.Shown.back().Id, eRV::PlusLengthButton);
        (ads.*ending.End)();
        ads.Finish();  // a service may report the end after a reward or a failure; the press ends once
        EXPECT_EQ(Heard(), ending.Expected) << ending.Name;
    }
    EXPECT_EQ(ads.Shown.size(), 3u);
}

TEST_F(RVButtonTest, EachClickStartsWithoutAReward) {
    MakeButton();
    Tap();
    ads.Succeed();  // and its end never comes
    Tap();
    // Discards the events of both taps and the first reward; what follows belongs to the second
    // video.
    Heard();
    ads.Finish();
    EXPECT_EQ(Heard(), (Strings{"failed"})) << "the first video's reward does not pay for the second";
}

TEST_F(RVButtonTest, WithoutOverridingUpTheClickComesFirst) {
    // Without the override "up" comes with the tap itself. The video's end then adds "rewarded" or
    // "failed" afterwards.
    MakeButton(R"({"_overrideOnUp": false})");
    Tap();
    ads.Succeed();
    ads.Finish();
    Tap();
    ads.Finish();
    EXPECT_EQ(Heard(), (Strings{"down", "up", "rewarded", "down", "up", "failed"}));
}

TEST_F(RVButtonTest, CannotBePressedWithoutAVideoUnlessMuted) {
    ads.IsAvailable = false;
    AdvancedButtonRV& button = MakeButton();
    EXPECT_FALSE(button.interactable() && ads.IsAvailable);
    Tap();
    EXPECT_EQ(Heard(), Strings{});
    ads.SetAvailable(true);
    EXPECT_EQ(Heard(), (Strings{"interactive"}));
    ads.SetAvailable(false);
    EXPECT_EQ(Heard(), (Strings{"non-interactive"}));

    button.Mute();
    EXPECT_TRUE(button.IsRVMuted());
    Tap();
    EXPECT_EQ(Heard(), (Strings{"interactive", "down", "up"})) << "a muted button is a plain one";
    EXPECT_TRUE(ads.Shown.empty());
    ads.SetAvailable(false);
    EXPECT_EQ(Heard(), (Strings{"interactive"})) << "availability is asked again, and ignored";

    button.interactable(false);
    Heard();
    // The count is taken after the button is off, so a question asked by Unmute would raise it.
    const int asked = ads.AvailabilityAsked;
    button.Unmute();
    EXPECT_EQ(Heard(), (Strings{"non-interactive"}));
    EXPECT_EQ(ads.AvailabilityAsked, asked) << "a button that is off does not ask";
}

TEST_F(RVButtonTest, MissesAvailabilityWhileDisabled) {
    ads.IsAvailable = false;
    AdvancedButtonRV& button = MakeButton();
    button.SetEnabled(false);
    ads.SetAvailable(true);
    // Enabling does not catch up on the missed change; the button stays non-interactive until the
    // next notice.
    button.SetEnabled(true);
    EXPECT_EQ(Heard(), Strings{});
    ads.SetAvailable(true);
    EXPECT_EQ(Heard(), (Strings{"interactive"}));
}

TEST_F(RVButtonTest, AButtonGoneBeforeItsVideoEndsIsLeftAlone) {
    AdvancedButtonRV& button = MakeButton();
    Tap();
    button.Self().Destroy();
    // The step lets the destruction finish, so the video ends with no button left to tell.
    Step();
    ads.Succeed();
    ads.Finish();
    EXPECT_EQ(Heard(), (Strings{"down"}));
}

}  // namespace
