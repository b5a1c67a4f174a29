#include "MenusFixture.h"
#include "core/states/GameStates.h"
#include "engine/canvas/Label.h"
#include "ui/widgets/TextWidgets.h"
#include "ui/widgets/UICurrencyUpdater.h"
#include "ui/widgets/progress/AdvancedProgressBar.h"

namespace CodeBase {
namespace {

using Engine::PointerPhase;

class LoadingMenuTest : public Testing::MenusTest {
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

class MainMenuTest : public Testing::MenusTest {};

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

TEST_F(MainMenuTest, TheMenusShowTheLevelAndTheBalancesAndLeaveTheMiddleToPlay) {
    progress.PlayerProgress().CurrentLevelNumber.SetValue(2147483647);
    progress.PlayerProgress().Gold.SetValue(2147483647);
    for (const std::string name : {"MainMenu", "HUD"}) {
        Engine::Object& window = SpawnWindow(name);
        Step(30);
        Engine::Label& level = window.GetInChildren<UILevelUpdater>().Get<Engine::Label>();
        Engine::Label& gems = window.GetInChildren<UICurrencyUpdater>().GetInChildren<Engine::Label>();
        EXPECT_EQ(level.Text(), "LEVEL 2147483647") << name;
        EXPECT_EQ(gems.Text(), "2147M") << name;
        for (Engine::Label* label : {&level, &gems}) {
            const Engine::TextLayout& layout = label->Layout();
            EXPECT_TRUE(layout.Fits) << name << " " << label->Self().Name();
            EXPECT_GE(layout.FontSize, 16) << name << " " << label->Self().Name();
        }
        for (const float y : {300.0f, 480.0f, 660.0f}) EXPECT_EQ(TopAt({270, y}), "") << name << " at " << y;
        window.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace CodeBase
