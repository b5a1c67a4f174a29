/*
 * Checks platforms that slide, lift and sway, both alone and under a walking character. The first
 * tests compare positions with a linear ping-pong path over a known time. The later ones take a
 * real step onto the deck and check that the foot is carried along, or that the deck tips under
 * the stilt.
 */
#include "character/Character.h"
#include "character/CharacterFixture.h"
#include "character/stepping/CharacterTargetsSticking.h"
#include "world/WorldComponents.h"
#include "world/platforms/SlidingPlatformMovers.h"
#include "world/platforms/SwayingPlatformMover.h"

namespace CodeBase {
namespace {

TEST(PingPongPhase, RunsUpAndBackOverTwoTraversals) {
    // The phase repeats every two traversals: 1.5 is halfway back and 3 is at the far end again. A
    // negative count still lands within 0 to 1, so -0.5 gives 0.5.
    const std::pair<float, float> cases[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}, {2, 0}, {3, 1}, {-0.5f, 0.5f}};
    for (const auto& [traversals, phase] : cases) EXPECT_NEAR(PingPongPhase(traversals), phase, 1e-5f) << traversals;
}

/// Ground up to x 1, and moving ground after it to walk onto.
class MovingPlatformsTest : public Testing::CharacterTest {
protected:
    MovingPlatformsTest() {
        Ground(-3, 1.2f);
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 2);
    }

    // Takes one whole step. It returns after the landing, so the foot's new place can be read at
    // once.
    void TakeStep() {
        Press();
        Wait(0.35f);
        Release();
        WaitForLanding();
    }
};

TEST_F(MovingPlatformsTest, ASlidingPlatformPingPongsAroundWhereItWasPlaced) {
    // The bounds are offsets from x 20, so the path runs from 19 to 21. Speed counts traversals
    // per second: 2 units take one second here.
    Object& platform = Spawn(R"({"template": "level/SlidingPlatform", "position": [20, 0.5, 0],
        "with": { "min": -1, "max": 1, "speed": 1, "ease": "Linear" }})");
    const float frame = Time().Delta();
    Step();
    EXPECT_NEAR(platform.Position().x, 19 + 2 * frame, 1e-3f) << "one left of its place at the start";
    // The step above has already used one frame of the first second.
    Wait(1 - frame);
    EXPECT_NEAR(platform.Position().x, 21, 1e-3f);
    Wait(1);
    EXPECT_NEAR(platform.Position().x, 19, 1e-3f);
    EXPECT_FLOAT_EQ(platform.Position().y, 0.5f);

    // Switching the mover off leaves the platform where it is and does not send it back to its
    // place.
    platform.Get<HorizontalPlatformMover>().enabled(false);
    Wait(0.5f);
    EXPECT_NEAR(platform.Position().x, 19, 1e-3f) << "stopped where it is";
}

TEST_F(MovingPlatformsTest, ALiftingPlatformStartsAtThePhaseOfItsPath) {
    struct Case {
        float max;
        float expectedRise;
    };
    // The expected rises fit a phase scaled by the length of the path. For a path of 1, 0.5 is
    // half a traversal and rises 0.5. For a path of 2 it makes a whole traversal, so the platform
    // starts at the top, at 2 and not at 1.
    for (const Case& test : {Case{1, 0.5f}, Case{2, 2}}) {
        Object& platform = Spawn(fmt::format(R"({{"template": "level/LiftingPlatform", "position": [20, 0.5, 0],
            "with": {{ "min": 0, "max": {}, "speed": 1, "ease": "Linear", "phase": 0.5 }}}})",
                                             test.max));
        Step();
        // The tolerance leaves room for the frame that has already moved the platform.
        EXPECT_NEAR(platform.Position().y, 0.5f + test.expectedRise, 0.05f) << "path to " << test.max;
        EXPECT_FLOAT_EQ(platform.Position().x, 20);
        platform.Destroy();
    }
}

TEST_F(MovingPlatformsTest, ASlidingPlatformCarriesTheFootStandingOnIt) {
    // Measured from its centre, a deck 3 wide at 2.7 begins at 1.2, where the fixture's ground
    // ends, so the step meets no gap.
    Object& platform = Spawn(R"({"template": "level/SlidingPlatform", "position": [2.7, 0.5, 0],
        "with": { "width": 3, "min": 0, "max": 2, "speed": 0.25, "ease": "Linear" }})");
    TakeStep();
    // The front foot is found by its position, so the test doesn't depend on which leg steps
    // first.
    const eSide front = character->GetTarget(eSide::Left).Position().x > character->GetTarget(eSide::Right).Position().x
                            ? eSide::Left
                            : eSide::Right;
    auto& sticking = *character->Self().FindInChildren<CharacterTargetsSticking>();
    ASSERT_TRUE(sticking.IsSticking(front)) << "front foot at " << character->GetTarget(front).Position().x;
    const float footBefore = character->GetTarget(front).Position().x;
    const float platformBefore = platform.Position().x;
    // Half a second at 0.25 traversals a second covers an eighth of the 2 units, about 0.25, well
    // above the 0.1 asked for.
    Wait(0.5f);
    const float carried = platform.Position().x - platformBefore;
    EXPECT_GT(carried, 0.1f);
    // Compares the distances moved, since the foot stands somewhere on the deck and not at its
    // centre.
    EXPECT_NEAR(character->GetTarget(front).Position().x - footBefore, carried, 0.05f);
}

TEST_F(MovingPlatformsTest, ASwayingPlatformTipsUnderALivingCharactersStilt) {
    Object& root = Spawn(R"({"template": "level/SwayingPlatform", "position": [3.4, 0.5, 0], "with": { "width": 4 }})");
    auto& mover = *root.FindInChildren<SwayingPlatformMover>();
    TakeStep();
    Wait(1);  // The leg straightens after the landing, and its stilt reaches into the deck.
    ASSERT_EQ(mover.SteppedStiltsCount(), 1u) << "its stilts are triggers, and still heard";
    EXPECT_GT(mover.TargetRotationZ(), 0) << "a stilt left of the middle tips it to the left";
    EXPECT_LE(mover.TargetRotationZ(), 10);
    // The target angle is set at once, but the deck turns toward it over time, so its real
    // rotation is read later.
    Wait(0.3f);
    EXPECT_GT(Engine::EulerAngles(mover.Self().Rotation()).z, 1) << "the deck turns toward the target";
}

TEST_F(MovingPlatformsTest, ASwayingPlatformTakesTheMeanOfAllStiltsNotTheSum) {
    Object& root = Spawn(R"({"template": "level/SwayingPlatform", "position": [3.4, 0.5, 0], "with": { "width": 4 }})");
    auto& mover = *root.FindInChildren<SwayingPlatformMover>();
    // Bend takes the place along the deck, with 1 at the right end. Tipping to the right is
    // negative, and 10 degrees is the most.
    mover.Bend(1);
    EXPECT_FLOAT_EQ(mover.TargetRotationZ(), -10) << "all at the right end";
    // The fixture's character still stands on the ground, so the recount finds no stilts and the
    // target falls back to level.
    mover.OnCharactersChanged();
    EXPECT_FLOAT_EQ(mover.TargetRotationZ(), 0) << "nobody on it";
}

}  // namespace
}  // namespace CodeBase
