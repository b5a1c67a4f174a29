/*
 * Walks a character over the gum and zip line courses with nothing but presses and releases, as a
 * player would. Load places the character on the first checkpoint with stilts of a known length,
 * and TakeStep then makes one stride at a time, choosing the moment of release from the foot's
 * position and the ground below it. A callback runs on the frames of the stride, so tests can
 * catch states that last only briefly, such as both feet being stuck. The loops over strides are
 * bounded, so a character that gets nowhere ends in a failed check instead of a hang.
 */
#include <fmt/format.h>

#include "app/AppComponents.h"
#include "character/CharacterFixture.h"
#include "character/IGameFactory.h"
#include "character/hazards/CharacterZipLineMover.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/StiltsAddRemove.h"
#include "core/registry/IGameRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scenes.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"
#include "world/checkpoints/ILevelCharacters.h"
#include "world/checkpoints/StiltOwners.h"
#include "world/hazards/gum/GumCollisionDetector.h"

namespace CodeBase::Testing {
namespace {

// Answers from the collider alone, with no body to report, which is enough for courses where the
// only character is the player.
class PlayerStilts final : public ILevelCharacters {
public:
    std::optional<StiltOwner> StiltOwnerOf(const Engine::Collider& collider) const override {
        return ReadStiltOwner(collider, nullptr);
    }
    Object* PlayerBody() const override { return nullptr; }
};

/// Makes nothing: the courses ask nothing of it.
class NoFactory final : public Engine::Tracked, public IGameFactory {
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
    Task<Ref<FlagAnimations>> CreateFlag(Vec3) override { return Refused<Ref<FlagAnimations>>(); }
    Task<Ref<Object>> CreateStiltsPartsGroup() override { return Refused<Ref<Object>>(); }
    Task<Ref<Stilt>> CreateStilt(eShopItem) override { return Refused<Ref<Stilt>>(); }
    Task<StiltsPair> CreateStiltsPair(eShopItem) override { return Refused<StiltsPair>(); }

private:
    // Throws at the call itself, before any task exists, so a course that did ask for an object
    // would fail at that point instead of waiting on a task. The type parameter only lets one body
    // serve every return type.
    template <class T>
    static Task<T> Refused() {
        throw Engine::Error("nothing is made here");
    }
};

/// The player as Bob on one of the hazard courses, crossed by pressing and releasing.
class HazardCoursesTest : public CharacterTest {
protected:
    HazardCoursesTest() {
        RegisterAppComponents(world.Types());
        // Bound before any course is loaded, so the components of its scene can already resolve
        // both services.
        world.AllScenes().ProjectServices().BindInstance<ILevelCharacters>(characters);
        world.AllScenes().ProjectServices().BindInstance<IGameFactory>(factory);
    }

    void Load(const std::string& course) {
        // The course is added to what is already loaded, and gets one frame before its checkpoints
        // are read. The first checkpoint in the registry serves as the start.
        world.AllScenes().LoadNow(course, Engine::LoadMode::Additive);
        Step();
        const Checkpoint& start =
            *world.AllScenes().FindWithTag("CheckpointsParent")->Get<CheckpointsRegistry>().Checkpoints().front();
        character = &Spawn(R"({"template": "character/Bob"})").Get<Character>();
        character->Teleport(start.StiltPositionL(), start.StiltPositionR());
        // A fixed count of three parts gives every run the same reach, which the distances in the
        // tests rely on.
        character->StiltsPartsAddRemove().SetPartsToCount(3, false);
        registry.RegisterMainCharacter(character);
        Step(2);
    }

    float FrontX() const { return character->GetFurthestTarget().Position().x; }
    bool IsOverGround(float x) {
        // The ray looks at both layers and takes its first hit from a height of 50 downwards. A
        // GroundFail surface lying above Ground therefore gives false, as does a gap where nothing
        // is hit.
        const auto layer = [](const char* name) { return Engine::LayerMask::Of(Engine::LayerNamed(name)); };
        const auto hit = world.Services().Resolve<Engine::Physics>().Raycast(
            {{x, 50, 0}, Engine::Axis::Down}, Engine::Infinity, {.Layers = layer("Ground") | layer("GroundFail")});
        return hit && hit->HitCollider->Self().Layer() == Engine::LayerNamed("Ground");
    }

    /// One step, pressed until the swinging foot is well ahead over ground that goes on, or until `longest` makes
    /// it a full stride; `watch` sees every frame.
    template <class Watch>
    void TakeStep(bool longest, const Watch& watch) {
        // The frame after the press lets the mover take it in, so that the state read in the loop
        // is that of the new stride.
        Press();
        Step();
        StiltsTargetsMover& mover = character->TargetsMover();
        for (int frame = 0; frame < 8 * framesPerSecond; ++frame) {
            const float foot = character->GetTarget(mover.CurrentMovingTarget()).Position().x;
            const float ahead = foot - mover.SupportTargetPosition().x;
            // The stride has ended by itself, which is how a full stride finishes, since the early
            // release below is skipped for it.
            if (mover.CurrentState() != eTargetsMovementState::Moving) break;
            // With the support foot at 4 and the swinging foot at 6.6, the lead is 2.6, so the
            // release comes if there is ground at both 6.6 and 7.6. The second probe keeps the
            // foot from coming down right at an edge.
            if (!longest && ahead > 2.5f && IsOverGround(foot) && IsOverGround(foot + 1)) break;
            Step();
            watch();
        }
        Release();
        for (int frame = 0; frame < 8 * framesPerSecond; ++frame) {
            Step();
            watch();
            // Idle is accepted only from the seventh frame on, so an idle state seen just after
            // the release does not end the wait too soon.
            if (mover.CurrentState() == eTargetsMovementState::Idle && frame > 5) break;
        }
    }

    PlayerStilts characters;
    NoFactory factory;
};

TEST_F(HazardCoursesTest, TheGumCourseSticksSlowsAndStretchesUntilALongStrideTearsItAndTheRunGoesOn) {
    Load("scenes/GumCourse");
    const float speed = character->SmartMover().GetCurrentSpeed();
    const Ref<GumCollisionDetector> gum = world.AllScenes().FindAll<GumCollisionDetector>().front();
    // Kept as a share of the speed measured at the start, so 1 means never slowed and 0.8 means a
    // fifth slower.
    float slowest = 1;
    std::size_t mostStuck = 0;
    const auto watch = [&] {
        slowest = std::min(slowest, character->SmartMover().GetCurrentSpeed() / speed);
        // The gum may be destroyed during a stride, so the reference is tested on every frame
        // before it is read.
        if (gum) mostStuck = std::max(mostStuck, gum->DetectedStiltsTargets().size());
    };
    // Strides go on until both feet have been stuck at once. A torn gum also ends the loop, and
    // the assertion below then reports how many feet it had held.
    for (int i = 0; i < 12 && gum && mostStuck < 2; ++i) TakeStep(false, watch);
    ASSERT_EQ(mostStuck, 2u) << "both feet stuck, the front one at " << FrontX();
    EXPECT_LT(slowest, 0.8f) << "the stretched gum slows the feet";
    TakeStep(true, watch);
    EXPECT_FALSE(gum) << "the full stride tore it";
    EXPECT_EQ(character->SmartMover().GetCurrentSpeed(), speed);
    // Twelve strides at most, and fewer if the character dies or gets past x 24.
    for (int i = 0; i < 12 && FrontX() < 24 && !character->IsDead(); ++i) TakeStep(false, watch);
    EXPECT_FALSE(character->IsDead());
    EXPECT_GT(FrontX(), 24) << "on the far bank";
}

TEST_F(HazardCoursesTest, TheZipLineCourseCarriesBothFeetOverTheWideGap) {
    Load("scenes/ZipLineCourse");
    auto& zip = character->Self().Get<CharacterZipLineMover>();
    bool bothRode = false;
    float highest = 0;
    const auto watch = [&] {
        // Latched, because both feet ride together for only part of the crossing. The two sides
        // must be on the line in the same frame, not one after the other.
        bothRode = bothRode || (zip.IsMovingOnZipline(eSide::Left) && zip.IsMovingOnZipline(eSide::Right));
        highest = std::max(highest, character->SmartMover().GetCurrentSpeed());
    };
    for (int i = 0; i < 12 && FrontX() < 27 && !character->IsDead(); ++i) {
        TakeStep(false, watch);
        // Lets a ride finish, for up to four seconds, before the next stride is pressed. The
        // watcher runs here too, since the second foot may join after TakeStep has returned.
        for (int frame = 0; frame < 4 * framesPerSecond; ++frame) {
            if (!zip.IsMovingOnZipline(eSide::Left) && !zip.IsMovingOnZipline(eSide::Right)) break;
            Step();
            watch();
        }
    }
    EXPECT_TRUE(bothRode) << "the other foot came along";
    EXPECT_FALSE(character->IsDead()) << "at x " << FrontX();
    EXPECT_GT(FrontX(), 27) << "over the gap and on along the far bank";
}

}  // namespace
}  // namespace CodeBase::Testing
