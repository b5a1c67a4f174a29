/*
 * Tests the levels window: which nodes its column holds around the current level, how each of them
 * looks, where the column sits in the view, and what the play button does. A test first puts
 * thirty levels into the configuration and then opens the window at a level, in that order, since
 * the column is built as the window starts. The nodes are then collected, sorted by level number,
 * and compared with the expected range and states.
 */
#include "../core/ReadRecord.h"
#include "MenusFixture.h"
#include "core/configs/LevelsConfig.h"
#include "core/states/GameStates.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Layouts.h"
#include "menus/levels/LevelElement.h"
#include "menus/levels/LevelsProgressionWindow.h"

namespace CodeBase {
namespace {

using LevelsProgression::LevelElement;

class LevelsProgressionTest : public Testing::GameWindowsTest {
protected:
    /// Thirty plain levels of one biome, but for those given.
    void UseLevels(const std::map<int, std::string>& types) {
        std::string list;
        for (int n = 1; n <= 30; ++n) {
            const auto found = types.find(n);
            // A given type is pasted in as raw JSON, so the map's values must bring their own
            // quotes or brackets, as in "Boss" or ["Boss", "Competition"]. Every entry but the
            // first gets a comma in front.
            list += fmt::format(R"({}{{"Biome": "Beach", "LevelType": {}}})", n == 1 ? "" : ",",
                                found == types.end() ? "\"Normal\"" : found->second);
        }
        UseConfig(Testing::ReadRecord<LevelsConfig>(fmt::format(R"({{"_levels": [{}]}})", list)));
    }

    // The level is set before the spawn so that the column is built around it. Three more frames
    // follow the one SpawnWindow runs, which lets the layout settle before anything is measured.
    Engine::Object& Open(int level) {
        progress.PlayerProgress().CurrentLevelNumber.SetValue(level);
        Engine::Object& window = SpawnWindow("LevelsProgression");
        Step(3);
        return window;
    }

    // Sorted by ID, so the front is the lowest level and neighbours in the list are neighbours in
    // the column, whatever order the search returns.
    static std::vector<LevelElement*> Nodes(Engine::Object& window) {
        std::vector<LevelElement*> nodes = window.FindAllInChildren<LevelElement>();
        std::ranges::sort(nodes, {}, &LevelElement::ID);
        return nodes;
    }

    // Turns the three marks of a node into one word. Only three combinations are states; any other
    // gives "mixed", which matches no expectation and so fails the test. It reads each mark's own
    // flag, so a hidden parent makes no difference.
    static std::string State(LevelElement& node) {
        const bool arrow = node.Self().FindObject("Arrow")->IsActiveSelf();
        const bool glow = node.Self().FindObject("Glow")->IsActiveSelf();
        const bool outline = node.Self().FindObject("Outline")->IsActiveSelf();
        if (arrow && glow && outline) return "current";
        if (!arrow && !glow && outline) return "passed";
        if (!arrow && !glow && !outline) return "locked";
        return "mixed";
    }

    // The distance from one row to the next, which is a cell and the gap after it. Its name hides
    // the fixture's frame-running Step, so the using declaration below is needed to call both.
    static float Step(Engine::Object& window) {
        const auto& grid = window.FindObject("Levels")->Get<Engine::GridLayout>();
        return grid.CellSize.y + grid.Spacing.y;
    }
    using GameWindowsTest::Step;
};

TEST_F(LevelsProgressionTest, TheColumnIsBuiltWhenTheWindowStartsAroundTheCurrentLevel) {
    UseLevels({});
    const struct {
        // Up to eight levels show on either side of the current one, cut off at level 1: 20 gives
        // 12 to 28, or 17 nodes, while 3 gives 1 to 11. BottomRows is how many rows hang below the
        // content's lower end.
        int Current, First, Last, BottomRows;
    } cases[] = {{20, 12, 28, 3}, {3, 1, 11, 0}, {7, 1, 15, 2}};
    for (const auto& at : cases) {
        Engine::Object& window = Open(at.Current);
        const std::vector<LevelElement*> nodes = Nodes(window);
        ASSERT_EQ(nodes.size(), static_cast<std::size_t>(at.Last - at.First + 1)) << at.Current;
        EXPECT_EQ(nodes.front()->ID, at.First);
        for (LevelElement* node : nodes) {
            const std::string expected = node->ID < at.Current   ? "passed"
                                         : node->ID > at.Current ? "locked"
                                                                 : "current";
            EXPECT_EQ(State(*node), expected) << at.Current << ": " << node->ID;
            EXPECT_EQ(node->Self().GetInChildren<Engine::Label>().Text(), std::to_string(node->ID));
        }
        // The rows beyond those shown stick out past the content's ends.
        auto& levels = window.FindObject("Levels")->Get<Engine::CanvasRect>();
        auto& content = window.FindObject("Scroll/Content")->Get<Engine::CanvasRect>();
        const float step = Step(window);
        // The column is moved down by the rows that stick out below: three row steps at level 20,
        // none at level 3.
        EXPECT_FLOAT_EQ(levels.AnchoredPosition().y, -step * at.BottomRows) << at.Current;
        // Three rows stick out at the top in every case, so at level 20 the content is six row
        // steps shorter than the column and at level 3 three.
        EXPECT_NEAR(content.Height(), levels.Height() - step * (at.BottomRows + 3), 0.01f) << at.Current;
        EXPECT_TRUE(nodes[1]->RectTransform().ScreenRect().Center().y >
                    nodes[0]->RectTransform().ScreenRect().Center().y)
            << "the column climbs";
        window.Destroy();
        Step();
    }
}

TEST_F(LevelsProgressionTest, TheCurrentLevelIsInTheMiddleOfTheViewAndStaysThereWhenTheLevelIsSetAgain) {
    UseLevels({});
    Engine::Object& window = Open(20);
    const auto middle = [&] { return window.FindObject("Scroll")->Get<Engine::CanvasRect>().ScreenRect().Center().y; };
    // Collects the nodes anew at each call, because a rebuild replaces them and a kept pointer
    // would go stale. A level without a node gives -1, which is nowhere near the middle, so the
    // check fails.
    const auto current = [&](int level) {
        for (LevelElement* node : Nodes(window)) {
            if (node->ID == level) return node->RectTransform().ScreenRect().Center().y;
        }
        return -1.0f;
    };
    EXPECT_NEAR(current(20), middle(), 1);
    const float levelsY = window.FindObject("Levels")->Get<Engine::CanvasRect>().AnchoredPosition().y;

    // Sets the value it already holds. Should the column be built again, it must still have 17
    // nodes, 12 to 28, and not the old ones beside the new.
    progress.PlayerProgress().CurrentLevelNumber.SetValue(20);
    Step(3);
    EXPECT_EQ(Nodes(window).size(), 17u) << "the old nodes are gone";
    EXPECT_NEAR(current(20), middle(), 1);
    EXPECT_FLOAT_EQ(window.FindObject("Levels")->Get<Engine::CanvasRect>().AnchoredPosition().y, levelsY)
        << "a second build lands where the first did";
}

TEST_F(LevelsProgressionTest, ASecretLevelPassedShowsAsPlainAndALevelOfTwoTypesTakesThePlainNode) {
    // All three special levels lie within eight of both 15 and 16, so their nodes exist in both
    // passes below.
    UseLevels({{15, R"("Secret")"}, {16, R"(["Boss", "Competition"])"}, {17, R"("Boss")"}});
    const auto node = [](Engine::Object& window, int level) {
        for (LevelElement* found : Nodes(window)) {
            if (found->ID == level) return found->Self().Name();
        }
        return std::string();
    };
    // At 15 the secret level is the current one and has its own node; at 16 it has been passed and
    // takes the plain one.
    for (const auto& [current, secret] : {std::pair{15, "SecretLevelNode"}, std::pair{16, "LevelNode"}}) {
        Engine::Object& window = Open(current);
        EXPECT_EQ(node(window, 15), secret) << current;
        EXPECT_EQ(node(window, 16), "LevelNode");
        EXPECT_EQ(node(window, 17), "BossLevelNode");
        window.Destroy();
        Step();
    }
}

TEST_F(LevelsProgressionTest, PlayStartsTheRun) {
    UseLevels({});
    Engine::Object& window = Open(4);
    Tap(window.FindObject("Play")->Get<Engine::CanvasRect>().ScreenRect().Center());
    Step();
    // Matches the whole list, so the tap must enter this state once and no other.
    EXPECT_THAT(states.Entered, testing::ElementsAre(Engine::TypeKey::Of<PlayingState>()));
}

}  // namespace
}  // namespace CodeBase
