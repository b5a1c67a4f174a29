#include "character/CharacterFixture.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"

namespace CodeBase {
namespace {

/// A real character with its left foot on the floor of a real lava pool and its right on the bank.
class LavaPoolTest : public Testing::CharacterTest {
protected:
    LavaPoolTest() {
        Ground(-5, -1);
        Ground(3, 10);
        Spawn(R"({"template": "hazards/Lava", "with": {"from": -1, "to": 3, "top": 0.5}})");
        MakeCharacter({0.2f, -0.3f, 0}, {-2.2f, 0.5f, 0}, 3,
                      R"("CharacterCollisionsDetector": {}, "LavaDetector": {})");
    }

    Stilt& StiltOf(eSide side) const { return *character->StiltsInfo().GetStilt(side); }
};

TEST_F(LavaPoolTest, AFootStandingInThePoolSplashesThenLosesItsLowestPartAfterFiveSeconds) {
    Wait(0.2f);
    ASSERT_FALSE(feedback.Played.empty());
    EXPECT_EQ(feedback.Played.front().Id, eEffects::LavaEnter);
    EXPECT_LE(feedback.Played.front().At.y, 0.5f) << "the splash is on the pool";
    EXPECT_GE(std::ranges::count(sounds.Played, eSounds::LavaEnter), 1);
    Wait(4.5f);
    EXPECT_EQ(StiltOf(eSide::Left).PartsCount(), 3);
    Wait(0.6f);
    EXPECT_EQ(StiltOf(eSide::Left).PartsCount(), 2);
    EXPECT_EQ(StiltOf(eSide::Right).PartsCount(), 3) << "the foot on the bank is safe";
}

}  // namespace
}  // namespace CodeBase
