/*
 * Runs level objects against a real character on stilts, where other level tests use named
 * colliders. The fixture builds ground and a character and registers it as the player; each test
 * then spawns an object or adds components and drives the character by input, death or a direct
 * call. Effects are read back from the feedback fake, and the finish from the state machine.
 */
#include "character/CharacterFixture.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/reactions/StiltsCollisionResponse.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "character/stilts/StiltsInfo.h"
#include "core/states/GameStates.h"
#include "world/LevelFixture.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/StiltOwners.h"
#include "world/feedback/StiltsEffectsPlayer.h"
#include "world/stephelper/StepHelper.h"

namespace CodeBase {
namespace {

/// The characters as the level's registry would give them: the one made here is the player.
class RegisteredCharacters final : public ILevelCharacters {
public:
    std::optional<StiltOwner> StiltOwnerOf(const Engine::Collider& collider) const override {
        return ReadStiltOwner(collider, nullptr);
    }
    // The pointer is not owned, and is null until the fixture has made its character.
    Engine::Object* PlayerBody() const override { return Player ? &Player->TargetBody() : nullptr; }

    Character* Player = nullptr;
};

/// The level's objects around a real character on stilts.
class WithCharacterTest : public Testing::CharacterTest {
protected:
    WithCharacterTest() {
        Engine::Container& services = world.AllScenes().ProjectServices();
        // Bound before the character is made, so that whatever asks for it during the making finds
        // it; the player itself can only be filled in afterwards.
        services.BindInstance<ILevelCharacters>(characters);
        Ground(-3, 14);
        characters.Player = &MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 2);
    }

    /// Presses, holds until the step is well under way, and releases.
    void TakeStep() {
        Press();
        Wait(0.35f);
        Release();
        WaitForLanding();
    }

    RegisteredCharacters characters;
};

TEST_F(WithCharacterTest, TheFinishCountsALivingStiltAndNotTheFallingStiltsOfADeadCharacter) {
    // Placed at x 40, far beyond the ground and the character, so that nothing touches it until
    // the test moves it.
    Object& finish = Spawn(R"({"template": "level/Finish", "position": [40, 0.5, 0]})");
    Step();
    character->DropDead(true);
    Step();
    // Three units below the body, in the way of the falling stilts, which get a full second to
    // reach it.
    finish.SetPosition(character->TargetBody().Position() - Vec3(0, 3, 0));
    Wait(1);
    EXPECT_FALSE(finish.Get<Checkpoint>().IsActive());
    EXPECT_FALSE(machine.IsActiveExactly<CompletedGameState>());

    character->Resurrect();
    // Taken away for a Step first, so that the finish meets the living character's stilt as a new
    // contact and not as one left over from the fall.
    finish.SetPosition(Vec3(40, 0.5, 0));
    Step();
    finish.SetPosition(Vec3(character->TargetL().Position().x, 0.5f, 0));
    Step(2);
    EXPECT_TRUE(finish.Get<Checkpoint>().IsActive());
    EXPECT_TRUE(machine.IsActiveExactly<CompletedGameState>());
}

TEST_F(WithCharacterTest, TheAimLineFollowsThePlayersSwingingFootAndGoesOnALanding) {
    StepHelper& helper = Spawn(R"({"template": "level/StepHelper"})").Get<StepHelper>();
    helper.Bind(*character);
    // Needed for the last two checks: it is what turns the landing into an effect.
    character->Self().Add<StiltsEffectsPlayer>();
    Press();
    // Short enough that the foot is still in the air and the button still held.
    Wait(0.2f);
    EXPECT_TRUE(helper.IsShown());
    EXPECT_EQ(helper.LastAim(), StepHelper::Aim::Success);
    // The left foot is the one that swings on the first step.
    const float swinging = character->GetTarget(eSide::Left).Position().x;
    EXPECT_NEAR(helper.Self().Position().x, swinging, 0.3f) << "under the moving foot";
    Release();
    WaitForLanding();
    EXPECT_FALSE(helper.IsShown());
    ASSERT_FALSE(feedback.Played.empty()) << "the landing puffs";
    EXPECT_EQ(feedback.Played.back().Id, eEffects::Step);
}

TEST_F(WithCharacterTest, APartAboutToBreakOffBurstsWithTheEffectOfTheStiltsWorn) {
    character->Self().Add<CharacterCollisionsDetector>();
    character->Self().Add<StiltsCollisionResponse>();
    character->Self().Add<StiltsEffectsPlayer>();
    StiltPart& lowest = *character->StiltsInfo().StiltL()->PeekLastPart();
    // Called directly, so no collision has to be staged and the part is still in place when its
    // top point is compared below.
    character->Self().Get<StiltsCollisionResponse>().OnBreak(lowest);
    ASSERT_FALSE(feedback.Played.empty());
    EXPECT_EQ(feedback.Played.back().Id, eEffects::Break);
    EXPECT_EQ(feedback.Played.back().At, lowest.TopPoint());
}

}  // namespace
}  // namespace CodeBase
