/*
 * Checks what a character's death sets off and what may cause it: the ragdoll, the vibration and
 * effect, the next game state, the sprint distance records and the rule for feet that are too far
 * apart. Most tests add the death components to the fixture's character, put the state machine in
 * a chosen state, then kill the character directly or by a missed step. The outcome is read from
 * the fixture's recorders, its progress objects and the machine. The bounce curve is tested as a
 * plain function, without a world.
 */
#include "character/CharacterFixture.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/death/CharacterBodyBounce.h"
#include "character/death/PlayerDeadResponse.h"
#include "character/death/PlayerDistanceWriter.h"
#include "character/skin/CharacterSkinInfo.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "core/states/GameStates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rig/Animator.h"

namespace CodeBase::Testing {
namespace {

// Bare JSON members without outer braces or a trailing comma, because MakeCharacter splices them
// into the root's component list.
constexpr std::string_view Player =
    R"("CharacterCollisionsDetector": {}, "PlayerDeadResponse": {}, "PlayerDistanceWriter": {})";

class DeathTest : public CharacterTest {
protected:
    // The skin sits on a child of the body and not on the root, so it is searched for down the
    // hierarchy.
    CharacterSkinInfo& Skin() const { return character->Self().GetInChildren<CharacterSkinInfo>(); }
    Engine::Rigidbody& Hips() const { return *Skin().HipsRb; }

    Engine::Tracked owner;
};

TEST_F(DeathTest, AMissedStepDropsTheFigureAsARagdollThatSettlesBelowTheLedge) {
    Ground(-5, 1.5f);
    // The ground ends at x 1.5 with its top at 0.5, and this floor lies 4.5 units lower. It stops
    // the falling ragdoll, so that coming to rest can be checked.
    Ground(-5, 30, -4, "GroundFail");
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 1, Player);
    int deaths = 0;
    character->OnDead.Add(&owner, [&deaths] { ++deaths; });
    ASSERT_TRUE(Hips().IsKinematic());
    ASSERT_TRUE(Skin().Animator->IsEnabled());
    const float standing = Hips().Self().Position().y;

    Press();
    Step(40);
    Release();
    // Stops at the frame of death, or after 120 frames. The forward speed below has to be read
    // right then, because the ragdoll later comes to rest.
    for (int i = 0; i < 120 && !character->IsDead(); ++i) Step();
    ASSERT_TRUE(character->IsDead()) << "the foot came down over the gap";
    EXPECT_FALSE(Hips().IsKinematic());
    EXPECT_FALSE(Skin().Animator->IsEnabled());
    EXPECT_GT(Hips().Velocity().x, 1) << "pushed forward";

    Step(6 * framesPerSecond);
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(Hips().Self().Position().y, standing - 1) << "fell off the ledge";
    EXPECT_LT(glm::length(Hips().Velocity()), 0.1f) << "and came to rest";
    EXPECT_TRUE(machine.IsActiveExactly<FailedGameState>());
}

/// A stair for the detector to find above the collider it touched.
class TestStair final : public Component, public IEndSequenceStair {
public:
    // Finding the stair is what matters to these tests, so the bounds are empty and the
    // highlighting does nothing.
    Object& StairObject() const override { return Self(); }
    Engine::Bounds WorldBounds() const override { return {}; }
    void Blink() override {}
    void Highlight() override {}
};

// One row of the table below: the state in which the character dies, whether a stilt touched a
// stair before, whether the death effect is expected, and a check of the state the machine ends up
// in.
struct DeathCase {
    const char* Name;
    void (*EnterState)(IGameStateMachine&);
    bool TouchedStair;
    bool PlaysEffect;
    bool (*Follows)(const IGameStateMachine&);
};

// A function template gives the table a plain function pointer for each state type, so rows with
// different types fit in one array. IsIn below does the same for the check.
template <class TState>
void EnterState(IGameStateMachine& machine) {
    machine.Enter<TState>();
}

template <class TState>
bool IsIn(const IGameStateMachine& machine) {
    return machine.IsActiveExactly<TState>();
}

TEST_F(DeathTest, ADeathVibratesAndMovesTheGameOnByTheStateItHappensIn) {
    // A death while playing fails the level unless a stair was touched. The three sprint states go
    // on to sprint completed, and the others stay where they are. The effect is left out in the
    // end sequence and in the sprint states.
    const DeathCase cases[] = {
        {"playing", &EnterState<PlayingState>, false, true, &IsIn<FailedGameState>},
        {"playing past a stair", &EnterState<PlayingState>, true, true, &IsIn<PlayingState>},
        {"end sequence", &EnterState<EndSequenceGameState>, true, false, &IsIn<EndSequenceGameState>},
        {"end sequence before a stair", &EnterState<EndSequenceGameState>, false, false, &IsIn<EndSequenceGameState>},
        {"sprint loading", &EnterState<SprintModeLoadState>, false, false, &IsIn<SprintModeCompletedState>},
        {"sprint waiting", &EnterState<SprintModeWaitingToPlayState>, false, false, &IsIn<SprintModeCompletedState>},
        {"sprint playing", &EnterState<SprintModePlayingState>, true, false, &IsIn<SprintModeCompletedState>},
        {"waiting", &EnterState<WaitingToPlayState>, false, true, &IsIn<WaitingToPlayState>},
        {"completed", &EnterState<CompletedGameState>, false, true, &IsIn<CompletedGameState>},
    };
    world.Types().Add<TestStair>();
    Ground(-5, 30);
    // A trigger, so it cannot block the character. The contact itself is raised by hand in the
    // loop and does not depend on this position.
    Engine::Collider& stair = Spawn(R"({"tag": "EndSequenceStair", "position": [3, 0, 0],
        "components": {"TestStair": {}, "BoxCollider": {"IsTrigger": true}}})")
                                  .Get<Engine::Collider>();
    for (const DeathCase& death : cases) {
        SCOPED_TRACE(death.Name);
        // There is no character in the first pass. Later passes destroy the old one and run a
        // frame before the next is made.
        if (character) character->DestroyCharacter();
        Step();
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 1, Player);
        // Entered after MakeCharacter, whose frame still runs in the state that the previous row
        // left behind.
        death.EnterState(machine);
        if (death.TouchedStair) {
            CollisionDetector& relay = *character->StiltsInfo().StiltR()->CollisionDetector();
            // Raises the right stilt's trigger event directly, in place of a physical overlap with
            // the stair.
            relay.OnTriggerEnterEvent(stair, relay);
        }
        int entries = 0;
        // Subscribed after the row's own state was entered, so that only entries caused by the
        // death are counted. The handler refers to a counter local to this pass and is removed
        // before the pass ends.
        machine.OnEnter.Add(&owner, [&entries](IExitableGameState&) { ++entries; });
        feedback.Vibrations.clear();
        feedback.Played.clear();

        character->DropDead(true);
        // The repeated death must add no second vibration, effect or state entry.
        character->DropDead(true);
        machine.OnEnter.RemoveAll(&owner);
        EXPECT_EQ(feedback.Vibrations, std::vector<eVibrations>{eVibrations::DropDead});
        // An assertion, because the lines below read the first element.
        ASSERT_EQ(feedback.Played.size(), death.PlaysEffect ? 1u : 0u);
        if (death.PlaysEffect) {
            EXPECT_EQ(feedback.Played[0].Id, eEffects::DropDead);
            EXPECT_EQ(feedback.Played[0].At, character->TargetBody().Position() + Vec3(0, 1.5f, 0));
        }
        EXPECT_TRUE(death.Follows(machine));
        EXPECT_LE(entries, 1);
    }
}

TEST_F(DeathTest, TheSprintDistanceFollowsTheFrontFootInASprintAndTheBestOnlyRises) {
    Ground(-5, 30);
    progress.PlayerProgress().BestSprintDistance.SetValue(5);
    // The front foot at 7 is already past the best of 5, so a writer that ignored the game state
    // would show up here.
    MakeCharacter({6, 0.5f, 0}, {7, 0.5f, 0}, 1, Player);
    Step(3);
    EXPECT_FLOAT_EQ(progress.PlayerProgress().BestSprintDistance.Value(), 5) << "an ordinary level is no sprint";
    EXPECT_FLOAT_EQ(runtimeProgress.PlayerProgress().CurrentSprintDistance.Value(), 0);

    machine.Enter<SprintModeWaitingToPlayState>();
    character->Teleport({1, 0.5f, 0}, {2, 0.5f, 0});
    // This frame takes in the change to 2 before the listener is added. The three calls counted
    // next therefore come from writing the same value again.
    Step();
    int heard = 0;
    runtimeProgress.PlayerProgress().CurrentSprintDistance.OnChanged.Add(&owner, [&heard](float) { ++heard; });
    Step(3);
    EXPECT_EQ(heard, 3) << "every frame, also standing still";
    EXPECT_FLOAT_EQ(runtimeProgress.PlayerProgress().CurrentSprintDistance.Value(), 2);
    EXPECT_FLOAT_EQ(progress.PlayerProgress().BestSprintDistance.Value(), 5);

    machine.Enter<SprintModePlayingState>();
    character->Teleport({6, 0.5f, 0}, {6.5f, 0.5f, 0});
    Step(2);
    EXPECT_FLOAT_EQ(progress.PlayerProgress().BestSprintDistance.Value(), 6.5f);
    // Moving back from 6.5 to 3 separates the two values: the current distance drops to 3 while
    // the best stays at 6.5.
    character->Teleport({3, 0.5f, 0}, {3, 0.5f, 0});
    Step(2);
    EXPECT_FLOAT_EQ(runtimeProgress.PlayerProgress().CurrentSprintDistance.Value(), 3) << "backwards too";
    EXPECT_FLOAT_EQ(progress.PlayerProgress().BestSprintDistance.Value(), 6.5f);
    EXPECT_EQ(progress.Saves, 0) << "the next step's save takes it to storage";
}

TEST_F(DeathTest, FeetAFullStepApartKillOnlyWithTheBodyBelowAFoot) {
    for (const bool isBodyBelow : {false, true}) {
        SCOPED_TRACE(isBodyBelow ? "the body below the upper foot" : "the body above both feet");
        if (character) character->DestroyCharacter();
        Step();
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 1, R"("CharacterAdditionalDeadDropper": {})");
        const float apart = character->MaxStepDistance() + 0.01f;
        // Both directions put the feet the same distance apart, 0.01 beyond the longest step. The
        // diagonal raises the right foot by about 0.71 of that distance, which leaves the body
        // below it; the level one keeps both feet at 0.5, under the body.
        const Vec3 direction = isBodyBelow ? glm::normalize(Vec3(1, 1, 0)) : Vec3(1, 0, 0);
        character->Teleport({0, 0.5f, 0}, Vec3(0, 0.5f, 0) + direction * apart);
        Step(3);
        // Makes sure the feet really kept their distance; had they been drawn together, surviving
        // would prove nothing about the body's height.
        ASSERT_NEAR(glm::distance(character->TargetL().Position(), character->TargetR().Position()), apart, 1e-3f)
            << "the body could stand between them";
        EXPECT_EQ(character->IsDead(), isBodyBelow);
    }
}

// The curve is zero at 0, 0.5 and 1, positive in the first half and negative in the second: above
// zero at 0.25, below it at 0.75. The middle and the end are compared with a tolerance for
// rounding, while 0 and the clamped -1 must give exactly zero.
TEST(CharacterBodyBounceTest, TheBounceStartsAndEndsAtRestAndSwingsBackOnce) {
    EXPECT_EQ(CharacterBodyBounce::BounceFunction01(0), 0);
    EXPECT_NEAR(CharacterBodyBounce::BounceFunction01(0.5f), 0, 1e-6f);
    EXPECT_NEAR(CharacterBodyBounce::BounceFunction01(1), 0, 1e-6f);
    EXPECT_EQ(CharacterBodyBounce::BounceFunction01(-1), 0) << "clamped";
    for (float t : {0.1f, 0.25f, 0.4f}) EXPECT_GT(CharacterBodyBounce::BounceFunction01(t), 0) << t;
    for (float t : {0.6f, 0.75f, 0.9f}) EXPECT_LT(CharacterBodyBounce::BounceFunction01(t), 0) << t;
}

}  // namespace
}  // namespace CodeBase::Testing
