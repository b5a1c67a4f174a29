/*
 * Checks how acid pulls down a foot and how the in-acid flags follow the contacts. The character
 * and its stepping are real, but the contacts are made up: Enter raises the event of a stilt's own
 * relay with an acid collider, and which relay raises it tells the side. Timing against the step
 * matters, since the same contact sinks a standing foot and leaves a swinging or failing one
 * alone. Make has to run first in each test.
 */
#include "character/CharacterFixture.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/hazards/CharacterAcidDetector.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "core/states/GameStates.h"
#include "engine/physics/Colliders.h"

namespace CodeBase::Testing {
namespace {

class AcidTest : public CharacterTest {
protected:
    void Make(float groundTo = 30) {
        Ground(-5, groundTo);
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 3,
                      R"("CharacterCollisionsDetector": {}, "CharacterAcidDetector": {})");
        // The box reaches from -5.5 to -4.5, far below the feet at 0.5, so it makes no contact of
        // its own.
        acid = &Spawn(R"({"tag": "Acid", "position": [0, -5, 0],
            "components": {"BoxCollider": {"IsTrigger": true, "Size": [2, 1, 2]}}})")
                    .Get<Engine::Collider>();
    }
    void Enter(eSide side) {
        CollisionDetector& relay = *character->StiltsInfo().GetStilt(side)->CollisionDetector();
        relay.OnTriggerEnterEvent(*acid, relay);
    }
    float FootY(eSide side) const { return character->CoreMovement().GetTargetPosition(side).y; }

    Engine::Collider* acid = nullptr;
};

TEST_F(AcidTest, AStandingFootSinksSlowlyOnlyInPlayAndTheNextStepPullsItOut) {
    Make();
    Enter(eSide::Left);
    Wait(1);
    // The order covers 1 - e^(-0.1 t) of 2 units: 0.19 in the first second.
    EXPECT_NEAR(FootY(eSide::Left), 0.5f - 0.19f, 0.02f);
    EXPECT_NEAR(FootY(eSide::Right), 0.5f, 0.01f);

    machine.Enter<SprintModePlayingState>();
    const float before = FootY(eSide::Right);
    Enter(eSide::Right);
    Wait(1);
    EXPECT_NEAR(FootY(eSide::Right), before, 0.01f) << "acid acts only in the playing state";

    machine.Enter<PlayingState>();
    Press();
    Step(5);
    // The contact below only means something if this foot is in the air when it comes.
    ASSERT_TRUE(character->TargetsMover().IsMoving(eSide::Left));
    Enter(eSide::Left);
    Release();
    WaitForLanding();
    const float landed = FootY(eSide::Left);
    Wait(1);
    EXPECT_GE(FootY(eSide::Left), landed - 0.01f) << "a swinging foot that entered does not sink after it lands";
}

TEST_F(AcidTest, AFailingLandingIntoAcidIsLeftToEnd) {
    // The good ground ends at 1, so the step ahead can only land on the failing ground at -1.
    Make(1);
    Ground(1, 30, -1, "GroundFail");  // ahead lies only ground that fails the step
    Press();
    Wait(0.35f);
    Release();
    // Waits for the swing to end, but for 120 frames at most, so a step that never lands fails the
    // check below instead of hanging the test.
    for (int frame = 0; frame < 120 && !character->TargetsMover().IsFinishMoving(eSide::Left); ++frame) Step();
    ASSERT_TRUE(character->TargetsMover().IsFinishingFailed(eSide::Left));
    Enter(eSide::Left);
    Wait(3);
    // Had the acid taken over the foot, the landing could not finish, and the mover would still be
    // finalizing after three seconds.
    EXPECT_NE(character->TargetsMover().CurrentState(), eTargetsMovementState::FinalizingMovement)
        << "the failing landing was left to end";
}

TEST_F(AcidTest, TheInAcidFlagsFollowTheStayReportsAndIgnoreTheBody) {
    Make();
    auto& detector = character->Self().Get<CharacterAcidDetector>();
    CollisionDetector& relay = *character->StiltsInfo().GetStilt(eSide::Right)->CollisionDetector();
    // A single stay report raises the flag for its own side only. Physics would repeat it while
    // the contact lasts; here none follows, so the flag runs out.
    relay.OnTriggerStayEvent(*acid, relay);
    EXPECT_TRUE(detector.IsStiltRInAcid());
    EXPECT_FALSE(detector.IsStiltLInAcid());
    Step(6);
    EXPECT_FALSE(detector.IsStiltRInAcid()) << "no stay report for 5 frames";

    // A contact without a side comes from the body, and there is no foot to sink for it.
    character->Self().Get<CharacterCollisionsDetector>().OnAcidEnter(eSide::None, {});
    Wait(1);
    EXPECT_NEAR(FootY(eSide::Left), 0.5f, 0.01f);
}

}  // namespace
}  // namespace CodeBase::Testing
