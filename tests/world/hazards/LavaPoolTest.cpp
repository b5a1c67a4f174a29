#include "character/CharacterFixture.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"

namespace CodeBase {
namespace {

/// A real character on the lava course, its left foot on the pool's floor and its right on the bank.
class LavaPoolTest : public Testing::CharacterTest {
protected:
    LavaPoolTest() {
        world.AllScenes().LoadNow("LavaCourse");
        MakeCharacter({0.2f, 0.2f, 0}, {-3.2f, 1, 0}, 3, R"("CharacterCollisionsDetector": {}, "LavaDetector": {})");
    }

    Stilt& StiltOf(eSide side) const { return *character->StiltsInfo().GetStilt(side); }
};

TEST_F(LavaPoolTest, AFootStandingInThePoolSplashesThenLosesItsLowestPartAfterFiveSeconds) {
    Wait(0.2f);
    ASSERT_FALSE(feedback.Played.empty());
    EXPECT_EQ(feedback.Played.front().Id, eEffects::LavaEnter);
    EXPECT_LE(feedback.Played.front().At.y, 1.0f) << "the splash is on the pool";
    EXPECT_GE(std::ranges::count(sounds.Played, eSounds::LavaEnter), 1);
    Wait(4.5f);
    EXPECT_EQ(StiltOf(eSide::Left).PartsCount(), 3);
    Wait(0.6f);
    EXPECT_EQ(StiltOf(eSide::Left).PartsCount(), 2);
    EXPECT_EQ(StiltOf(eSide::Right).PartsCount(), 3) << "the foot on the bank is safe";
}

}  // namespace
}  // namespace CodeBase
