/*
 * Checks two things that follow the feet: the skin's arm targets, which shift in opposite
 * directions with the stride, and the trigger collider on a foot's target, which is live during a
 * landing and off after it. The arm test teleports the feet to exact distances, while the trigger
 * test plays a real press and release.
 */
#include "character/CharacterFixture.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/skin/CharacterSkinInfo.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "engine/physics/Collider.h"

namespace CodeBase::Testing {
namespace {

class SkinTest : public CharacterTest {
protected:
    Object& Arm(bool isLeft) const {
        const CharacterSkinInfo& skin = character->Self().GetInChildren<CharacterSkinInfo>();
        return *(isLeft ? skin.IKTargetArmL : skin.IKTargetArmR);
    }
};

TEST_F(SkinTest, TheArmsSwingAgainstTheStrideUpToAFullStep) {
    Ground(-20, 30);
    MakeCharacter({0, 0.5f, 0}, {0, 0.5f, 0});
    const Vec3 restL = Arm(true).LocalPosition();
    const Vec3 restR = Arm(false).LocalPosition();
    Step();
    EXPECT_EQ(Arm(true).LocalPosition(), restL) << "feet level, arms at rest";
    EXPECT_EQ(Arm(false).LocalPosition(), restR);
    // The right foot a full step ahead, and then farther: the swing stays full.
    for (const float ahead : {1.0f, 1.2f}) {
        const float x = character->MaxStepDistance() * ahead;
        character->Teleport({-x / 2, 0.5f, 0}, {x / 2, 0.5f, 0});
        Step(2);
        // Asserted before the arms are looked at, since a foot pulled back by the body's limits
        // would shorten the stride that the swing depends on.
        ASSERT_FLOAT_EQ(character->CoreMovement().TargetRPosition().x, x / 2) << "within what the body spans";
        EXPECT_LT(glm::distance(Arm(true).LocalPosition(), restL + Vec3(0, 0.2f, 0.1f)), 1e-4f) << ahead;
        EXPECT_LT(glm::distance(Arm(false).LocalPosition(), restR - Vec3(0, 0.2f, 0.1f)), 1e-4f) << ahead;
    }
}

TEST_F(SkinTest, AFootsTriggerIsLiveOnlyWhileItLands) {
    Ground(-5, 30);
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0});
    const auto isLive = [this](eSide side) { return character->GetTarget(side).Get<Engine::Collider>().IsEnabled(); };
    Press();
    Step(10);
    Release();
    // Read straight after the release with no step between, so the trigger is already live as the
    // landing begins.
    EXPECT_TRUE(isLive(eSide::Left));
    WaitForLanding();
    EXPECT_FALSE(isLive(eSide::Left));
    EXPECT_EQ(character->TargetsMover().CurrentState(), eTargetsMovementState::Idle);
}

}  // namespace
}  // namespace CodeBase::Testing
