/*
 * Tests the loading menu, the main menu and the layout of the screens around a run. The loading
 * tests check bar values frame by frame, the main menu tests send touches and read the states
 * entered or the windows asked for, and the layout test measures every listed part on several
 * screen shapes. Progress values and the screen size are shared by all windows of a test, so they
 * are set before each spawn, and loops destroy one window before they spawn the next.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "MenusFixture.h"
#include "core/states/GameStates.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/widgets/TextWidgets.h"
#include "ui/widgets/UICurrencyUpdater.h"
#include "ui/widgets/progress/AdvancedProgressBar.h"

namespace CodeBase {
namespace {

using Engine::PointerPhase;

class LoadingMenuTest : public Testing::GameWindowsTest {
protected:
    /// Half of the loading done, as the menu opens.
    Engine::Object& OpenAtHalf() {
        // Two stages, so the one set below brings the progress to 1/2. It is set after the spawn
        // because SpawnWindow runs a frame of its own, which would otherwise already move the bar.
        runtime.PlayerProgress().GameLoadingProgress = std::make_unique<GameLoadingProgress>(2);
        Engine::Object& window = SpawnWindow("LoadingMenu");
        runtime.PlayerProgress().GameLoadingProgress->SetStage("Loading level");
        return window;
    }
    float Fill(Engine::Object& window) { return window.FindObject("Bar")->Get<AdvancedProgressBar>().CurrentFill01(); }
};

TEST_F(LoadingMenuTest, TheBarClosesAQuarterOfTheGapAFrameAtSixtyAndNeverPassesTheProgress) {
    Engine::Object& window = OpenAtHalf();
    Step();
    // A quarter of the gap from 0 to 0.5. After n frames the bar stands at 0.5 * (1 - 0.75^n).
    EXPECT_FLOAT_EQ(Fill(window), 0.125f);
    EXPECT_EQ(window.FindObject("Bar")->GetInChildren<Engine::Label>().Text(), "Loading level");
    // Thirteen frames in all give about 0.488, just under the limit, and the fourteenth gives
    // about 0.491, just over it. The two checks pin the speed to a single frame.
    Step(12);
    EXPECT_LT(Fill(window), 0.49f);
    Step();
    EXPECT_GT(Fill(window), 0.49f);
    // Long enough for the gap to shrink to rounding size, where a step too far would show as a
    // value above 0.5.
    Step(300);
    EXPECT_LE(Fill(window), 0.5f);
    EXPECT_FLOAT_EQ(window.FindObject("Bar/Fill")->Get<Engine::Image>().FillAmount, Fill(window));
}

TEST_F(LoadingMenuTest, AFrameLongerThanTheSmoothingMovesTheBarStraightToTheProgress) {
    // A frame now lasts 0.1 s, six times as long as at sixty. Six times a quarter would be 1.5
    // times the gap, so the step has to stop at the whole gap for the bar to land on 0.5. The rate
    // is set before the window is opened, so all its frames have this length.
    framesPerSecond = 10;
    Engine::Object& window = OpenAtHalf();
    Step();
    EXPECT_FLOAT_EQ(Fill(window), 0.5f);
}

TEST_F(LoadingMenuTest, BeforeTheBootCountsStagesTheBarWaitsEmpty) {
    // Spawned without the stage counter that OpenAtHalf puts in place, so the menu has to cope
    // without it.
    Engine::Object& window = SpawnWindow("LoadingMenu");
    Step(10);
    EXPECT_EQ(Fill(window), 0);
}

class MainMenuTest : public Testing::GameWindowsTest {};

TEST_F(MainMenuTest, TheRunStartsAsTheFingerGoesDownOnPlayAndNotAgainOnRelease) {
    Engine::Object& window = SpawnWindow("MainMenu");
    const Engine::Vec2 play = window.FindObject("Play")->Get<Engine::CanvasRect>().ScreenRect().Center();
    // Makes sure that the button is what lies on top at this point; otherwise the touches below
    // would test some other element.
    EXPECT_EQ(TopAt(play), "Play");

    Touch(PointerPhase::Down, play);
    Step();
    EXPECT_THAT(states.Entered, testing::ElementsAre(Engine::TypeKey::Of<PlayingState>()));
    Touch(PointerPhase::Up, play);
    Step();
    EXPECT_EQ(states.Entered.size(), 1u);

    // The same point is tapped again while the window is hidden, so the count would grow if the
    // button still took touches.
    window.SetActive(false);
    Tap(play);
    Step();
    EXPECT_EQ(states.Entered.size(), 1u) << "a hidden menu starts nothing";
}

TEST_F(MainMenuTest, TheMenusShowTheLevelAndTheGemsAndLeaveTheMiddleToPlay) {
    // The largest 32-bit int, ten digits long, is the widest number these labels can be given. The
    // balance is cut down to 2147M, while the run counter shows every digit.
    progress.PlayerProgress().CurrentLevelNumber.SetValue(2147483647);
    progress.PlayerProgress().Gold.SetValue(2147483647);
    runtime.PlayerProgress().GemsCollectedPerRun.SetValue(2147483647);
    // The menu shows the balance, the HUD what the run has picked up.
    for (const auto& [name, gems] : {std::pair{"MainMenu", "2147M"}, std::pair{"HUD", "2147483647"}}) {
        Engine::Object& window = SpawnWindow(name);
        Step(30);
        Engine::Label& level = window.GetInChildren<UILevelUpdater>().Get<Engine::Label>();
        Engine::Label& gemsLabel = window.FindObject("Gems")->GetInChildren<Engine::Label>();
        EXPECT_EQ(level.Text(), "LEVEL 2147483647") << name;
        EXPECT_EQ(gemsLabel.Text(), gems) << name;
        for (Engine::Label* label : {&level, &gemsLabel}) {
            const Engine::TextLayout& layout = label->Layout();
            // A label may shrink its font to fit its box, so both are checked: the text must fit,
            // and not by getting smaller than 16.
            EXPECT_TRUE(layout.Fits) << name << " " << label->Self().Name();
            EXPECT_GE(layout.FontSize, 16) << name << " " << label->Self().Name();
        }
        // Half of the screen's width of 540 is 270, so the three points run up the middle line.
        for (const float y : {300.0f, 480.0f, 660.0f}) EXPECT_EQ(TopAt({270, y}), "") << name << " at " << y;
        window.Destroy();
        Step();
    }
}

/// The longest numbers on the screens around a run, with every one of their parts shown: the shop's level is past,
/// and the offer of longer stilts has had its window.
class ScreensTest : public Testing::GameWindowsTest {
protected:
    // Everything is set before any window is spawned, so the parts find their longest numbers and
    // their conditions met from the first frame.
    ScreensTest() {
        PlayerProgress& player = progress.PlayerProgress();
        runtime.PlayerProgress().RVPlusLengthLastPopupLevel.SetValue(2147483647);  // for the main menu
        for (CodeBase::ReactiveInt* balance : {&player.Gold, &player.GoldNew, &player.Diamonds}) {
            balance->SetValue(2147483647);
        }
        progress.Analytics().IsTutorialCompleted.SetValue(true);
    }
};

TEST_F(ScreensTest, EveryPartStaysInsideTheSafeAreaClearOfTheOthersAtEveryShape) {
    struct Shape {
        int Width, Height;
        Engine::Vec2 InsetMin, InsetMax;  // pixels hidden at the bottom left and the top right
    };
    // The last shape hides 68 pixels at the bottom and 136 at the top, which leaves y from 68 to
    // 2204 for the parts. The others have no hidden edges.
    const Shape shapes[] = {{540, 960, {}, {}},
                            {540, 1200, {}, {}},
                            {768, 1024, {}, {}},
                            {960, 540, {}, {}},
                            {1080, 2340, {0, 68}, {0, 136}}};
    struct Screen {
        const char* Window;
        int Level;                       // the longest number, or one with a feature still ahead
        // Paths from the window's root. A part missing from this list is not checked for overlap
        // or for the safe area, so a new one has to be added here.
        std::vector<const char*> Parts;  // none of which may overlap another
    };
    const Screen screens[] = {
        {"MainMenu",
         2147483647,
         {"Top/Gems", "Top/Diamonds", "Content/Level", "Hint", "DailyRewardsButton", "MissionsButton", "PlusLength",
          "Settings", "ShopButton", "Sprint", "LengthUpgrade", "SpeedUpgrade", "IncomeUpgrade", "Play", "BannerRoom"}},
        {"SprintModeMainMenu",
         2147483647,
         {"Top/Gold", "Top/Best", "Distance", "Course", "Waiting/Title", "Waiting/Hint", "SprintLengthUpgrade",
          "SprintSpeedUpgrade", "Exit", "BannerRoom"}},
        {"Completed",
         3,
         {"Balances/Gems", "Balances/Diamonds", "Content/Title", "Earned", "Multipliers", "NoThanks", "NewFeature",
          "BannerRoom"}},
    };
    for (const Shape& shape : shapes) {
        // The screen is changed before the spawn, so the window is laid out for this shape from
        // its first frame.
        TheScreen().Width = shape.Width;
        TheScreen().Height = shape.Height;
        TheScreen().SafeInsetMin = shape.InsetMin;
        TheScreen().SafeInsetMax = shape.InsetMax;
        const Engine::Rect safe = TheScreen().SafeArea();
        for (const Screen& screen : screens) {
            progress.PlayerProgress().CurrentLevelNumber.SetValue(screen.Level);
            Engine::Object& window = SpawnWindow(screen.Window);
            // Half a second at sixty frames a second, so that parts which fade or move in are
            // measured at rest.
            Step(30);
            const std::string where =
                std::string(screen.Window) + " at " + std::to_string(shape.Width) + "x" + std::to_string(shape.Height);
            const float scale = window.GetInParent<Engine::Canvas>().ScaleFactor();
            std::vector<std::pair<std::string, Engine::Rect>> placed;
            for (const char* name : screen.Parts) {
                Engine::Object* part = window.FindObject(name);
                // Stops the whole test when a part is missing or hidden, since the next line uses
                // the pointer.
                ASSERT_TRUE(part && part->IsActive()) << name << " in " << where;
                const Engine::Rect rect = part->Get<Engine::CanvasRect>().ScreenRect();
                // Half a pixel of slack on each side allows for rounding in the layout.
                EXPECT_TRUE(rect.Min.x >= safe.Min.x - 0.5f && rect.Min.y >= safe.Min.y - 0.5f &&
                            rect.Max.x <= safe.Max.x + 0.5f && rect.Max.y <= safe.Max.y + 0.5f)
                    << name << " leaves the safe area in " << where;
                // Compares only with the parts placed before this one, so each pair is checked
                // once and no part against itself.
                for (const auto& [other, otherRect] : placed) {
                    // The smaller of the upper ends minus the larger of the lower ends. Spans 0 to
                    // 100 and 90 to 200 give 10, while 0 to 100 and 120 to 200 give -20. Two parts
                    // overlap only when both axes are positive, so touching edges pass.
                    const Engine::Vec2 overlap = glm::min(rect.Max, otherRect.Max) - glm::max(rect.Min, otherRect.Min);
                    EXPECT_FALSE(overlap.x > 0.5f && overlap.y > 0.5f)
                        << name << " covers " << other << " in " << where;
                }
                placed.emplace_back(name, rect);
            }
            for (AdvancedButton* button : window.FindAllInChildren<AdvancedButton>()) {
                if (!button->Self().IsActive()) continue;
                // Dividing by the canvas scale turns pixels into canvas units, so the limit means
                // the same at every shape: 96 pixels at a scale of 2 are 48 units. The shorter
                // side counts.
                const Engine::Vec2 size = button->Get<Engine::CanvasRect>().ScreenRect().Size() / scale;
                EXPECT_GE(std::min(size.x, size.y), 48) << button->Self().Name() << " in " << where;
            }
            for (Engine::Label* label : window.FindAllInChildren<Engine::Label>()) {
                // Hidden and empty labels have nothing to read, so their layout does not matter.
                if (!label->Self().IsActive() || label->Text().empty()) continue;
                const Engine::TextLayout& layout = label->Layout();
                EXPECT_TRUE(layout.Fits) << label->Self().Parent()->Name() << "/" << label->Self().Name() << " "
                                         << label->Text() << " in " << where;
                EXPECT_GE(layout.FontSize, 16) << label->Text() << " in " << where;
            }
            window.Destroy();
            Step();
        }
    }
}

TEST_F(MainMenuTest, ATapOnTheLevelOpensTheLevelsAroundItAsTheMenu) {
    progress.PlayerProgress().CurrentLevelNumber.SetValue(2);
    Engine::Object& window = SpawnWindow("MainMenu");
    Tap(window.FindObject("Content/Level")->Get<Engine::CanvasRect>().ScreenRect().Center());
    Step();
    // Asserted, because the checks below index the first entry.
    ASSERT_EQ(mediator.Windows.size(), 1u);
    EXPECT_EQ(mediator.Windows[0].Key, eUIWindows::LevelsProgression);
    EXPECT_TRUE(mediator.Windows[0].IsMenu);
    EXPECT_FALSE(mediator.Windows[0].Now);
    // The run starts as a finger goes down on Play, so this also shows that the press on the level
    // did not reach that button.
    EXPECT_TRUE(states.Entered.empty()) << "a tap on the level does not start the run";
}

}  // namespace
}  // namespace CodeBase
