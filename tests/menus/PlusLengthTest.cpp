/*
 * Runs the main menu and the RVPlusLength window through taps and stepped frames to check when the
 * bonus is offered, whether it costs a video and that it is granted once. The current level, the
 * last popup level and the active flag are shared state, and the level is set before the menu or
 * window that reads it is spawned. Results are read from the mediator's list of opened windows,
 * from the change count kept by the fixture and from the ads shown.
 */
#include "MenusFixture.h"
#include "core/states/GameStates.h"
#include "engine/canvas/Groups.h"

namespace CodeBase {
namespace {

/// The offer of longer stilts on the main menu and in its window, on the first level that makes it (5 by the game's
/// remote defaults, and then 6, 9, 12 ...).
class PlusLengthTest : public Testing::GameWindowsTest {
protected:
    PlusLengthTest() {
        states.SetActive<WaitingToPlayState>();
        progress.PlayerProgress().CurrentLevelNumber.SetValue(5);
        runtime.PlayerProgress().IsRVPlusLengthActive.OnChanged.Add(&owner, [this](bool) { ++grants; });
    }
    // The mediator's list is a running record, not the windows open now, so the count carries over
    // from one menu to the next within a test.
    int Offers() {
        int count = 0;
        for (const auto& opened : mediator.Windows) count += opened.Key == eUIWindows::RVPlusLength ? 1 : 0;
        return count;
    }
    void Press(Engine::Object& object) {
        Tap(object.Get<Engine::CanvasRect>().ScreenRect().Center());
        Step();
    }

    Engine::Tracked owner;
    // Counts change notifications of the flag and ignores the new value, so a test that sets the
    // flag itself moves this too.
    int grants = 0;
};

TEST_F(PlusLengthTest, TheWindowOpensAMomentAfterTheMenuOnceALevelAndNotOnceTheBonusIsTaken) {
    // Level 4 goes first and must leave the running total at 0, or the check after 30 steps at
    // level 5 would fail. At level 5 the offer then arrives somewhere between step 30 and step 70.
    for (const int level : {4, 5}) {
        progress.PlayerProgress().CurrentLevelNumber.SetValue(level);
        Engine::Object& menu = SpawnWindow("MainMenu");
        Step(30);
        EXPECT_EQ(Offers(), 0) << level;
        Step(40);
        EXPECT_EQ(Offers(), level == 5 ? 1 : 0) << level;
        menu.Destroy();
        Step();
    }
    runtime.PlayerProgress().IsRVPlusLengthActive.SetValue(true);
    progress.PlayerProgress().CurrentLevelNumber.SetValue(6);
    SpawnWindow("MainMenu");
    // 90 steps go past the 70 within which the offer came at level 5, so a total still at 1 means
    // that level 6 added none.
    Step(90);
    EXPECT_EQ(Offers(), 1) << "taken through the button, it is not offered again";
}

TEST_F(PlusLengthTest, TheFirstOfferIsFreeAndATakenBonusIsNotGrantedAgain) {
    Engine::Object& window = SpawnWindow("RVPlusLength");
    Step();
    EXPECT_TRUE(window.FindObject("Free")->IsActive());
    EXPECT_FALSE(window.FindObject("Get")->IsActive());
    // Showing the window is enough to record the level, as nothing has been pressed yet. The 5 is
    // the level set in the constructor.
    EXPECT_EQ(runtime.PlayerProgress().RVPlusLengthLastPopupLevel.Value(), 5);
    Press(*window.FindObject("Free"));
    EXPECT_TRUE(runtime.PlayerProgress().IsRVPlusLengthActive.Value());
    EXPECT_EQ(grants, 1);

    window.Destroy();
    Step();
    Engine::Object& again = SpawnWindow("RVPlusLength");
    Press(*again.FindObject("Free"));
    EXPECT_EQ(grants, 1) << "the stilts grow at every grant";
}

TEST_F(PlusLengthTest, LaterOffersCostAVideo) {
    progress.PlayerProgress().CurrentLevelNumber.SetValue(6);
    Engine::Object& window = SpawnWindow("RVPlusLength");
    Step();
    ASSERT_TRUE(window.FindObject("Get")->IsActive());
    EXPECT_FALSE(window.FindObject("Free")->IsActive());
    Press(*window.FindObject("Get"));
    // The press merely starts the video. The grant has to wait until the ad reports success and
    // finishes.
    EXPECT_EQ(grants, 0);
    ASSERT_EQ(ads.Shown.size(), 1u);
    EXPECT_EQ(ads.Shown[0].Id, eRV::PlusLengthButton);
    ads.Succeed();
    ads.Finish();
    EXPECT_EQ(grants, 1);
}

TEST_F(PlusLengthTest, TheHandPointsAtTheFreeButtonAndLeavesWhenTheBonusIsTakenInTheWindow) {
    // The window has been and gone: the button shows, free, and the hand with it.
    runtime.PlayerProgress().RVPlusLengthLastPopupLevel.SetValue(5);
    Engine::Object& menu = SpawnWindow("MainMenu");
    Step(2);
    Engine::Object& button = *menu.FindObject("PlusLength");
    Engine::Object& lesson = *menu.FindObject("PlusLengthLesson");
    ASSERT_TRUE(button.IsActive());
    EXPECT_FALSE(menu.FindObject("PlusLength/Badge")->IsActive()) << "free here";
    EXPECT_EQ(lesson.Get<Engine::CanvasGroup>().Alpha, 1);

    runtime.PlayerProgress().IsRVPlusLengthActive.SetValue(true);
    // The lesson gets 30 steps to go away, because it need not vanish in the frame in which the
    // flag changes.
    Step(30);
    EXPECT_FALSE(button.IsActive());
    EXPECT_FALSE(lesson.IsActive()) << "it would otherwise hold the screen for good";
}

TEST_F(PlusLengthTest, BeforeTheFirstOfferingLevelThereIsNoButtonAndNoHand) {
    progress.PlayerProgress().CurrentLevelNumber.SetValue(4);
    Engine::Object& menu = SpawnWindow("MainMenu");
    Step(2);
    EXPECT_FALSE(menu.FindObject("PlusLength")->IsActiveSelf());
    EXPECT_FALSE(menu.FindObject("PlusLengthLesson")->IsActiveSelf());
}

}  // namespace
}  // namespace CodeBase
