#include "MenusFixture.h"
#include "core/states/GameStates.h"
#include "engine/canvas/Label.h"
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
    EXPECT_FLOAT_EQ(Fill(window), 0.125f);
    EXPECT_EQ(window.FindObject("Bar")->GetInChildren<Engine::Label>().Text(), "Loading level");
    Step(12);
    EXPECT_LT(Fill(window), 0.49f);
    Step();
    EXPECT_GT(Fill(window), 0.49f);
    Step(300);
    EXPECT_LE(Fill(window), 0.5f);
    EXPECT_FLOAT_EQ(window.FindObject("Bar/Fill")->Get<Engine::Image>().FillAmount, Fill(window));
}

TEST_F(LoadingMenuTest, AFrameLongerThanTheSmoothingMovesTheBarStraightToTheProgress) {
    framesPerSecond = 10;
    Engine::Object& window = OpenAtHalf();
    Step();
    EXPECT_FLOAT_EQ(Fill(window), 0.5f);
}

TEST_F(LoadingMenuTest, BeforeTheBootCountsStagesTheBarWaitsEmpty) {
    Engine::Object& window = SpawnWindow("LoadingMenu");
    Step(10);
    EXPECT_EQ(Fill(window), 0);
}

class MainMenuTest : public Testing::GameWindowsTest {};

TEST_F(MainMenuTest, TheRunStartsAsTheFingerGoesDownOnPlayAndNotAgainOnRelease) {
    Engine::Object& window = SpawnWindow("MainMenu");
    const Engine::Vec2 play = window.FindObject("Play")->Get<Engine::CanvasRect>().ScreenRect().Center();
    EXPECT_EQ(TopAt(play), "Play");

    Touch(PointerPhase::Down, play);
    Step();
    EXPECT_THAT(states.Entered, testing::ElementsAre(Engine::TypeKey::Of<PlayingState>()));
    Touch(PointerPhase::Up, play);
    Step();
    EXPECT_EQ(states.Entered.size(), 1u);

    window.SetActive(false);
    Tap(play);
    Step();
    EXPECT_EQ(states.Entered.size(), 1u) << "a hidden menu starts nothing";
}

TEST_F(MainMenuTest, TheMenusShowTheLevelAndTheGemsAndLeaveTheMiddleToPlay) {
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
            EXPECT_TRUE(layout.Fits) << name << " " << label->Self().Name();
            EXPECT_GE(layout.FontSize, 16) << name << " " << label->Self().Name();
        }
        for (const float y : {300.0f, 480.0f, 660.0f}) EXPECT_EQ(TopAt({270, y}), "") << name << " at " << y;
        window.Destroy();
        Step();
    }
}

TEST_F(MainMenuTest, ATapOnTheLevelOpensTheLevelsAroundItAsTheMenu) {
    progress.PlayerProgress().CurrentLevelNumber.SetValue(2);
    Engine::Object& window = SpawnWindow("MainMenu");
    Tap(window.FindObject("Content/Level")->Get<Engine::CanvasRect>().ScreenRect().Center());
    Step();
    ASSERT_EQ(mediator.Windows.size(), 1u);
    EXPECT_EQ(mediator.Windows[0].Key, eUIWindows::LevelsProgression);
    EXPECT_TRUE(mediator.Windows[0].IsMenu);
    EXPECT_FALSE(mediator.Windows[0].Now);
    EXPECT_TRUE(states.Entered.empty()) << "a tap on the level does not start the run";
}

}  // namespace
}  // namespace CodeBase
