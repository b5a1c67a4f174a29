/*
 * Checks a generated staircase: where the stairs lie, what they multiply, which gems they carry
 * and how they are coloured. Build spawns the template, generates the stairs and then colours
 * them. The helpers read the results from the "Stairs" and "Gems" children, whose order the tests
 * rely on.
 */
#include "common/rendering/ColorExtensions.h"
#include "engine/canvas/WorldText.h"
#include "world/LevelFixture.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/stairs/ColorsUpdater.h"
#include "world/stairs/Generator.h"
#include "world/stairs/Stair.h"

namespace CodeBase {
namespace {

using EndSequenceStairs::ColorsUpdater;
using EndSequenceStairs::Generator;

/// The game's staircase, built as the level loading state builds it.
class StaircaseTest : public Testing::LevelTest {
protected:
    // Generate must come first, because UpdateColors colours the stairs it has made. Calling Build
    // again points `staircase` at the new one and leaves the old one in the level.
    void Build(int count, int rows = 2) {
        staircase = &Spawn(fmt::format(R"({{"template": "level/EndSequenceStairs", "position": [30, 0.4, 0],
            "with": {{"count": {}}},
            "components": {{"EndSequenceStairs.Generator": {{"_lastStairGemsRowsCount": {}}}}}}})",
                                       count, rows));
        staircase->Get<Generator>().Generate();
        staircase->Get<ColorsUpdater>().UpdateColors();
    }

    // The stairs come in the order they were generated, so index 0 is the lowest. The pointers are
    // valid as long as the staircase lives.
    std::vector<Stair*> Stairs() const {
        std::vector<Stair*> stairs;
        for (Object* child : staircase->FindObject("Stairs")->Children()) stairs.push_back(&child->Get<Stair>());
        return stairs;
    }
    std::vector<std::string> Gems() const {
        std::vector<std::string> gems;
        for (Object* child : staircase->FindObject("Gems")->Children()) gems.push_back(child->Name());
        return gems;
    }
    // Throws if the renderer has no "_ColorLight", so an uncoloured stair can't pass unnoticed.
    static Color Light(const Stair& stair) {
        return stair.Self().GetInChildren<Engine::MeshRenderer>().GetPropertyBlock().FindColor("_ColorLight").value();
    }

    Object* staircase = nullptr;
};

TEST_F(StaircaseTest, StairsRiseFromTheirLowerLeftEdgesWithGrowingMultipliersAndEveryFifthCarriesADiamond) {
    Build(7);
    const std::vector<Stair*> stairs = Stairs();
    ASSERT_EQ(stairs.size(), 7u);
    const float bottom = 3;  // The template's `_bottomOffset`.
    for (std::size_t i = 0; i < stairs.size(); ++i) {
        const Engine::Bounds bounds = stairs[i]->WorldBounds();
        const float n = static_cast<float>(i);
        EXPECT_NEAR(bounds.Min().x, 30 + 1.5f * n, 1e-4f) << i;
        EXPECT_NEAR(bounds.Min().x, stairs[i]->Self().Position().x, 1e-4f) << "the origin is the lower left edge";
        EXPECT_NEAR(bounds.Min().y, 0.4f - bottom, 1e-4f) << i;
        // The step height grows from 0.42 to 0.52 over the 7 stairs, and a stair is as many steps
        // high as its number counted from one. The first top lies 0.42 above the origin, the last
        // 0.52 * 7 = 3.64.
        EXPECT_NEAR(bounds.Max().y, 0.4f + (0.42f + 0.1f * n / 6) * (n + 1), 1e-4f)
            << "step height grows along the curve";
        EXPECT_NEAR(stairs[i]->Multiplier(), 1 + 0.1f * n, 1e-6f);
    }
    EXPECT_EQ(stairs[0]->Label()->Text(), "x1.0");
    EXPECT_EQ(stairs[5]->Label()->Text(), "x1.5");
    EXPECT_EQ(stairs[6]->Label()->Text(), "x1.6") << "the wide last stair follows the same step";
    // The last stair is 7 wide, while the others start 1.5 apart.
    EXPECT_NEAR(stairs[6]->WorldBounds().Size().x, 7, 1e-4f);
    EXPECT_NEAR(stairs[3]->WorldBounds().Size().z, 2.6f, 1e-4f);

    const std::vector<std::string> gems = Gems();
    // One gem for each of the six stairs before the last, then a grid of 4 columns and 2 rows on
    // the last one.
    ASSERT_EQ(gems.size(), 6u + 4 * 2);
    EXPECT_EQ(gems[4], "StairGem");
    EXPECT_EQ(gems[5], "StairDiamond") << "stair 5 carries a diamond";
    const std::vector<std::string> grid(gems.begin() + 6, gems.end());
    // The grid is laid out row by row, so its rows begin at 0 and 4.
    EXPECT_EQ(std::ranges::count(grid, "StairDiamond"), 2) << "the grid's first column, one in each row";
    EXPECT_EQ(grid[0], "StairDiamond");
    EXPECT_EQ(grid[4], "StairDiamond");

    Checkpoint& finish = staircase->FindObject("Finish")->GetInChildren<Checkpoint>();
    // The finish stands on top of the last stair, 0.725 * 1.6 = 1.16 in from its right edge.
    EXPECT_NEAR(finish.Self().Position().x, stairs[6]->WorldBounds().Max().x - 0.725f * 1.6f, 1e-4f);
    EXPECT_NEAR(finish.Self().Position().y, stairs[6]->WorldBounds().Max().y, 1e-4f);
}

TEST_F(StaircaseTest, WithSixStairsTheFifthIsTheLastAndCarriesTheGridInsteadOfADiamond) {
    Build(6);
    EXPECT_EQ(Stairs().back()->Label()->Text(), "x1.5");
    const std::vector<std::string> gems = Gems();
    // Index 5 would carry a diamond, but here it is the last stair, so the five single gems before
    // the grid are all plain.
    EXPECT_EQ(std::ranges::count(gems.begin(), gems.begin() + 5, "StairDiamond"), 0);
}

TEST_F(StaircaseTest, AOneRowGridFloatsHigherThanAnyRowOfTwo) {
    const auto highestGem = [this] {
        // Starts below any gem, so the first one replaces it.
        float highest = -100;
        for (Object* gem : staircase->FindObject("Gems")->Children()) highest = std::max(highest, gem->Position().y);
        return highest;
    };
    Build(4, 2);
    const float twoRows = highestGem();
    const float top = Stairs().back()->WorldBounds().Max().y;
    // Destroyed before the next Build, which overwrites the pointer to it.
    staircase->Destroy();
    Build(4, 1);
    // `top` was measured on the first staircase but holds for this one too, as both have four
    // stairs. With a grid height of 0.9, the gem floats 1.5 * 0.9 + 0.75 = 2.1 above it.
    EXPECT_NEAR(highestGem(), top + 1.5f * 0.9f + 0.75f, 1e-4f) << "one and a half grid heights above the top";
    EXPECT_GT(highestGem(), twoRows);
}

TEST_F(StaircaseTest, ColoursFollowTheGradientAndABlinkReturnsToThemWhileAHighlightStaysWhite) {
    Build(5);
    const std::vector<Stair*> stairs = Stairs();
    // The first and last stairs take the two ends of the gradient, and the rest lie between them.
    EXPECT_EQ(Light(*stairs.front()), Color::Parse("#6FD3FF"));
    EXPECT_EQ(Light(*stairs.back()), Color::Parse("#FFB347"));
    const auto& block = stairs[2]->Self().GetInChildren<Engine::MeshRenderer>().GetPropertyBlock();
    // The dark and specular colours are derived from the light one through its HSV value: 0.1
    // lower, and 0.2 higher but no more than 1.
    EXPECT_NEAR(block.FindColor("_ColorDark")->ToHsv().z, Light(*stairs[2]).ToHsv().z - 0.1f, 1e-4f);
    EXPECT_NEAR(block.FindColor("_SpecularColor")->ToHsv().z, std::min(1.0f, Light(*stairs[2]).ToHsv().z + 0.2f),
                1e-4f);

    // The second stair has room to show the flash: the gradient's blue falls from FF to 47, so its
    // blue is below full. On the first stair it could not rise.
    const Color rest = Light(*stairs[1]);
    stairs[1]->Blink();
    Wait(0.1f);
    EXPECT_GT(Light(*stairs[1]).B, rest.B) << "on its way to white";
    Wait(0.4f);
    EXPECT_EQ(Light(*stairs[1]), rest);

    stairs[2]->Highlight();
    // As long as the blink above took to return in full, but the highlight keeps its white.
    Wait(0.5f);
    EXPECT_EQ(Light(*stairs[2]), Color::White());
}

TEST_F(StaircaseTest, TheBreakZoneEndsItsOffsetBelowTheStairsTop) {
    Build(3);
    Stair& stair = *Stairs()[2];
    const auto& zone = stair.Self().FindObject("Body/BreakZone")->Get<Engine::BoxCollider>();
    const Engine::Bounds bounds = stair.WorldBounds();
    const float height = bounds.Size().y;
    // The collider's centre and size are in units of the stretched body, so they are multiplied by
    // the stair's height to get world units. The zone's upper edge then has to lie 0.35 below the
    // top.
    EXPECT_NEAR(zone.Self().Position().y + (zone.Center().y + zone.Size().y / 2) * height, bounds.Max().y - 0.35f,
                1e-4f);
}

}  // namespace
}  // namespace CodeBase
