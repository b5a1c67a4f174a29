/*
 * Checks that a swinging foot is brought down at the finish line, once, and only when a line
 * applies. The tests give the character the clamper, register a spawned checkpoint as the
 * end-sequence finish and drive swings by pressing and releasing. Results are read from the foot
 * targets and from the mover's state.
 */
#include <fmt/format.h>

#include "character/CharacterFixture.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "core/states/GameStates.h"
#include "world/checkpoints/Checkpoint.h"

namespace CodeBase::Testing {
namespace {

/// A character that carries the finish clamp, on a long flat stretch, with a finish line whose right-foot mark is
/// at `line`.
class FinishClampTest : public CharacterTest {
protected:
    FinishClampTest() { Ground(-5, 40); }

    Checkpoint& Finish(float line) {
        // Doubled braces are how fmt writes literal ones; only the two single pairs are filled.
        // Finish(0.3) puts the left mark at -0.3 and the right one at 0.3.
        return Spawn(fmt::format(R"({{"components": {{"Checkpoint": {{"_numberID": 1, "_stiltPositionL": "L",
            "_stiltPositionR": "R"}}}}, "children": [{{"name": "L", "position": [{}, 0.5, 0]}},
            {{"name": "R", "position": [{}, 0.5, 0]}}]}})",
                                 line - 0.6f, line))
            .Get<Checkpoint>();
    }

    /// Presses, holds for `seconds`, releases and waits for the landing; the front foot's x after it.
    float TakeStep(float seconds) {
        Press();
        Wait(seconds);
        Release();
        WaitForLanding();
        return character->GetFurthestTarget().Position().x;
    }

    StiltsTargetsMover& Mover() { return character->TargetsMover(); }
};

TEST_F(FinishClampTest, TheFirstSwingToReachTheLineLandsThereAndLaterSwingsRunToTheirEnd) {
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 2, R"("CharacterFinishMovementClamper": {})");
    // Measured before a finish is registered, so it shows the reach of a free swing. The line is
    // then set 0.5 beyond the front foot, within reach of the next one.
    const float unclamped = TakeStep(0.8f);
    ASSERT_GT(unclamped, 2) << "a long swing carries the foot well ahead";
    registry.RegisterEndSequenceFinish(&Finish(unclamped + 0.5f));

    Press();
    // The cap on frames makes a swing that is never clamped fail the next check instead of looping
    // for ever.
    for (int frame = 0; frame < 200 && Mover().CurrentState() == eTargetsMovementState::Moving; ++frame) Step();
    EXPECT_EQ(Mover().CurrentState(), eTargetsMovementState::FinalizingMovement) << "ended while still held";
    const float clamped = character->GetFurthestTarget().Position().x;
    EXPECT_NEAR(clamped, unclamped + 0.5f, 0.15f) << "the foot comes down at the line";
    Release();
    WaitForLanding();

    // The finish is still registered and now lies behind, so a clamp that could fire again would
    // cut this swing short.
    const float later = TakeStep(0.8f);
    EXPECT_GT(later, clamped + 2) << "the clamp fires once in a character's life";
}

TEST_F(FinishClampTest, ASwingThatStartsPastTheLineEndsInItsFirstFrame) {
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 2, R"("CharacterFinishMovementClamper": {})");
    // The line lies between the feet: the front one at 0.6 is past it while the other starts at 0.
    registry.RegisterEndSequenceFinish(&Finish(0.3f));
    std::vector<float> landingsFrom;
    const Engine::Tracked listener;
    Mover().OnFinishInitiated.Add(&listener, [this, &landingsFrom](eSide side) {
        landingsFrom.push_back(character->GetTarget(side).Position().x);
    });
    Press();
    Step();
    ASSERT_EQ(landingsFrom.size(), 1u) << "the swing was sent down in its first frame";
    EXPECT_LT(landingsFrom[0], 0.25f) << "a frame's travel from where it stood";
    Release();
}

TEST_F(FinishClampTest, ThereIsNoLineInASprintOrWithoutALivingFinish) {
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 2, R"("CharacterFinishMovementClamper": {})");
    Checkpoint& finish = Finish(0.3f);
    registry.RegisterEndSequenceFinish(&finish);
    // The finish stays registered, so only the state can account for the long swing.
    machine.Enter<SprintModePlayingState>();
    EXPECT_GT(TakeStep(0.8f), 2) << "a sprint runs on past any finish";

    machine.Enter<PlayingState>();
    finish.Self().Destroy();
    Step();
    // The limit is 4 and not 2 because this swing starts from where the sprint's step ended.
    EXPECT_GT(TakeStep(0.8f), 4) << "the finish of an unloaded level is gone";
}

}  // namespace
}  // namespace CodeBase::Testing
