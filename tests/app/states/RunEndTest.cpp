/*
 * Walks the real player character to both ends of a level: a death on the stairs behind the last
 * checkpoint, which completes it, and a step into a gap, which fails it. The fixture first binds
 * the factory and the characters lookup in the project services and gives the machine its own end
 * sequence state. A test then lays the ground, checkpoint and stairs, calls Player, and lets
 * WalkUntil press and release until a condition holds. Physics, stepping and state changes follow
 * from those presses; no test enters a state itself.
 */
#include <fmt/format.h>

#include "app/states/LevelEndStates.h"
#include "character/CharacterFixture.h"
#include "character/IGameFactory.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/StiltsAddRemove.h"
#include "core/feedback/ISoundsService.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "world/checkpoints/FlagAnimations.h"
#include "world/checkpoints/ILevelCharacters.h"
#include "world/checkpoints/StiltOwners.h"
#include "world/stairs/Stair.h"
#include "world/stairs/StairColors.h"

namespace CodeBase::Testing {
namespace {

/// Makes real flags, and nothing else.
class FlagFactory final : public Engine::Tracked, public IGameFactory {
public:
    void Cleanup() override {}
    void SetContainer(Engine::Container&) override {}
    Task<Ref<CameraRigSetup>> CreteCameraRigSetup() override { return Refused<Ref<CameraRigSetup>>(); }
    Task<Ref<StepHelper>> CreteStepHelper() override { return Refused<Ref<StepHelper>>(); }
    Task<Ref<DistanceMarkerCurrent>> CreateDistanceMarkerCurrent() override {
        return Refused<Ref<DistanceMarkerCurrent>>();
    }
    Task<Ref<DistanceMarkerBest>> CreateDistanceMarkerBest() override { return Refused<Ref<DistanceMarkerBest>>(); }
    Task<Ref<WorldTutorialFinger>> CreteTutorialFinger() override { return Refused<Ref<WorldTutorialFinger>>(); }
    // There is no co_await here, so a flag never waits for anything. Flags keeps the order of
    // creation, which the test relies on to match the first flag to one edge and the second to the
    // other.
    Task<Ref<FlagAnimations>> CreateFlag(Vec3 at) override {
        Object& flag = Engine::Instantiate("level/Flag");
        flag.SetPosition(at);
        Flags.emplace_back(&flag.Get<FlagAnimations>());
        co_return Flags.back();
    }
    Task<Ref<Object>> CreateStiltsPartsGroup() override { return Refused<Ref<Object>>(); }
    Task<Ref<Stilt>> CreateStilt(eShopItem) override { return Refused<Ref<Stilt>>(); }
    Task<StiltsPair> CreateStiltsPair(eShopItem) override { return Refused<StiltsPair>(); }

    std::vector<Ref<FlagAnimations>> Flags;

private:
    // An ordinary function, not a coroutine, as its body has no co_return. The error is thrown at
    // the call itself, before any task exists, so an unexpected request can't go unnoticed in a
    // task nobody awaits.
    template <class T>
    static Task<T> Refused() {
        throw Engine::Error("only flags are made here");
    }
};

class PlayerStilts final : public ILevelCharacters {
public:
    std::optional<StiltOwner> StiltOwnerOf(const Engine::Collider& collider) const override {
        return ReadStiltOwner(collider, nullptr);
    }
    Object* PlayerBody() const override { return nullptr; }
};

/// The real player on a short course, with the services of a level around it.
class RunEndTest : public CharacterTest {
protected:
    RunEndTest() {
        Engine::Container& services = world.AllScenes().ProjectServices();
        // Bound in the constructor, before a test spawns anything, so the services are in place by
        // the time the checkpoint, the stairs and the player exist.
        services.BindInstance<IGameFactory>(flags);
        services.BindInstance<ILevelCharacters>(characters);
        // The machine gets this fixture's own state, which was built over `flags` and `feedback`.
        // That is how the flags and confetti of the real transition end up where the test can read
        // them.
        states.Use<EndSequenceGameState>(endSequence);
    }

    /// The only checkpoint, and so the last.
    void PlaceLastCheckpoint(float x) {
        Spawn(fmt::format(R"({{"components": {{"CheckpointsRegistry": {{}}}}, "children": [
            {{"template": "level/Checkpoint", "position": [{}, 0.5, 0], "with": {{"number": 1}}}}]}})",
                          x));
    }

    // Call this before WalkUntil, which reads `character`, and after laying the ground, because
    // the two frames stepped here already need something to stand on. The feet start at x 0 and
    // 0.6.
    Character& Player() {
        character = &Spawn(R"({"template": "character/Bob"})").Get<Character>();
        character->Teleport({0, 0.5f, 0}, {0.6f, 0.5f, 0});
        character->StiltsPartsAddRemove().SetPartsToCount(1, false);
        registry.RegisterMainCharacter(character);
        Step(2);
        return *character;
    }

    /// A stair of the end sequence whose lower left edge is at x on the ground and whose top is at `top`.
    Stair& PlaceStair(float x, float top) {
        // The stair starts at y -3 and is scaled by top + 3, so a top of 1 gives a height of 4 and
        // -3 + 4 = 1. It is 1.5 wide: a stair at 5 ends at 6.5, where the next one can begin.
        Stair& stair = Spawn(fmt::format(R"({{"template": "level/Stair", "position": [{}, -3, 0],
            "scale": [1.5, {}, 2.6]}})",
                                         x, top + 3))
                           .Get<Stair>();
        // The stair has just been given its own scale, so its break zone is brought up to date
        // before anything can touch it.
        stair.UpdateBreakZoneCollider();
        return stair;
    }

    /// Steps with holds of `seconds`, frame by frame, until `done` or ten steps have gone; stops in the frame that
    /// is done.
    template <class Done>
    void WalkUntil(float seconds, const Done& done) {
        // Rounded down to whole frames.
        const int holdFrames = static_cast<int>(seconds * static_cast<float>(framesPerSecond));
        for (int i = 0; i < 10; ++i) {
            Press();
            for (int frame = 0; frame < holdFrames; ++frame) {
                Step();
                // Returning from here leaves the press held, so the world is seen exactly in the
                // frame that met the condition.
                if (done()) return;
            }
            Release();
            for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
                Step();
                if (done()) return;
                // Idle counts only after half a second, so that an idle state seen right after the
                // release isn't taken for the end of the step. A step that never becomes idle is
                // given up after two seconds and the next press follows.
                if (frame > framesPerSecond / 2 &&
                    character->TargetsMover().CurrentState() == eTargetsMovementState::Idle)
                    break;
            }
        }
    }

    FlagFactory flags;
    PlayerStilts characters;
    EndSequenceGameState endSequence{machine, registry, flags, feedback};
};

TEST_F(RunEndTest, ADeathOnTheStairsCompletesTheLevelWithConfettiAndFlagsOnTheLastStairReached) {
    // The course without gaps: ground up to 5, stairs from 5 to 6.5 and from 6.5 to 8, then
    // failing ground at height -3. The checkpoint at 3 comes before the stairs, so the end
    // sequence is already active when they are reached.
    Ground(-3, 5);
    PlaceLastCheckpoint(3);
    Stair& low = PlaceStair(5, 1);
    Stair& high = PlaceStair(6.5f, 1.5f);
    Ground(8, 40, -3, "GroundFail");
    Player();

    WalkUntil(0.5f, [this] { return machine.IsActiveExactly<EndSequenceGameState>(); });
    ASSERT_TRUE(machine.IsActiveExactly<EndSequenceGameState>()) << "the last checkpoint starts the end sequence";
    WalkUntil(0.5f, [this] { return character->IsDead(); });
    ASSERT_TRUE(character->IsDead()) << "the staircase ends over the sea";
    EXPECT_TRUE(machine.IsActiveExactly<CompletedGameState>());

    const IEndSequenceStair* last = character->CollisionsDetector()->LastDetectedStair();
    // The length of the strides decides which stair is touched last, so either one is accepted and
    // the expected places are worked out from it.
    ASSERT_TRUE(last == &low || last == &high);
    const Engine::Bounds bounds = last->WorldBounds();
    const Vec3 top = bounds.Center + Vec3(0, bounds.Extents.y, 0);
    // Extents are half sizes: the center plus Extents.y is the top face, and 0.05 less than
    // Extents.z lies just inside the side edge.
    const Vec3 edge(0, 0, bounds.Extents.z - 0.05f);
    std::vector<Vec3> confetti;
    for (const Feedback::Effect& effect : feedback.Played) {
        if (effect.Id == eEffects::ConfettiDirectional) confetti.push_back(effect.At);
    }
    // Must stop the test when there are fewer than two, because end() - 2 below would point before
    // the beginning.
    ASSERT_GE(confetti.size(), 2u);
    EXPECT_EQ(std::vector<Vec3>(confetti.end() - 2, confetti.end()), (std::vector<Vec3>{top + edge, top - edge}))
        << "after the checkpoint's own, on the top face near either side";
    ASSERT_EQ(flags.Flags.size(), 2u);
    EXPECT_EQ(flags.Flags[0]->Self().Position(), top + edge);
    EXPECT_EQ(flags.Flags[1]->Self().Position(), top - edge);
    Step();
    // After one frame the banner is still more than 0.5 below its raised place at 0; a second
    // later it has to be there within 0.0001.
    EXPECT_LT(flags.Flags[0]->Self().FindObject("Banner")->LocalPosition().y, -0.5f)
        << "raised with its animation, not at once";
    Wait(1);
    for (const Ref<FlagAnimations>& flag : flags.Flags) {
        EXPECT_TRUE(flag->IsUp());
        EXPECT_NEAR(flag->Self().FindObject("Banner")->LocalPosition().y, 0, 1e-4f);
    }
    // The detector returns the stair as an interface, so the matching concrete stair is chosen to
    // reach its Body and the colors set on that renderer.
    const Stair& stair = last == &low ? low : high;
    const StairColors::Set colors =
        StairColors::Read(stair.Self().FindObject("Body")->Get<Engine::MeshRenderer>().GetPropertyBlock());
    EXPECT_EQ(colors[0], Color::White()) << "the stair where the run ended stays highlighted";
}

TEST_F(RunEndTest, AStepIntoAGapFailsTheLevelAndDropsThePlayerAsARagdoll) {
    // The ground stops one unit ahead of the front foot at 0.6, and what lies beyond is failing
    // ground at height -3, so a long enough step comes down in the gap.
    Ground(-3, 1.6f);
    Ground(1.6f, 30, -3, "GroundFail");
    Player();
    // Read after the player is made and before the first press, so that any gain comes from the
    // walk.
    const int gems = progress.PlayerProgress().Gold.Value();

    WalkUntil(0.4f, [this] { return character->IsDead(); });
    ASSERT_TRUE(character->IsDead());
    EXPECT_TRUE(machine.IsActiveExactly<FailedGameState>());
    EXPECT_GT(progress.PlayerProgress().Gold.Value(), gems) << "the fatal step pays too";
    const Object& hips = *character->Self().FindObject("Hips");
    // A kinematic body isn't moved by forces. Only once this is off can the hips fall and be
    // pushed, which the two seconds below measure.
    EXPECT_FALSE(hips.Get<Engine::Rigidbody>().IsKinematic());
    const Vec3 fallFrom = hips.Position();
    Wait(2);
    EXPECT_GT(hips.Position().x, fallFrom.x + 0.5f) << "pushed forward";
    EXPECT_NEAR(hips.Position().y, -3, 0.5f) << "lying on the failing surface";
    // Flags belong to a completed run; a failed one must not have asked the factory for any.
    EXPECT_TRUE(flags.Flags.empty());
}

}  // namespace
}  // namespace CodeBase::Testing
