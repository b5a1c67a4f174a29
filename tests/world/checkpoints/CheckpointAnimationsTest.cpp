/*
 * Checks the pad and flags of a checkpoint, both when they jump to an end state and when they
 * animate there. Tests act through the checkpoint, the pad or a flag and read the result from
 * plain scales, positions and a colour. A true argument means at once, with no Step needed; false
 * starts an animation that the world's Steps carry on in scaled game time.
 */
#include "engine/render/MeshRenderer.h"
#include "world/LevelFixture.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointAnimations.h"
#include "world/checkpoints/FlagAnimations.h"

namespace CodeBase {
namespace {

/// The game's checkpoint, with its pad and two flags.
class CheckpointAnimationsTest : public Testing::LevelTest {
protected:
    CheckpointAnimationsTest() {
        checkpoint = &Spawn(R"({"template": "level/Checkpoint"})");
        pad = &checkpoint->GetInChildren<CheckpointAnimations>();
        base = checkpoint->FindObject("Pad/Base");
        flag = &checkpoint->FindObject("FlagL")->Get<FlagAnimations>();
        // Looked up from the left flag, so the banner checked is the one that this flag moves.
        banner = flag->Self().FindObject("Banner");
    }

    Color BaseColor() const { return base->Get<Engine::MeshRenderer>().OwnMaterial().GetColor("_Color"); }

    Object* checkpoint = nullptr;
    CheckpointAnimations* pad = nullptr;
    Object* base = nullptr;
    FlagAnimations* flag = nullptr;
    Object* banner = nullptr;
};

TEST_F(CheckpointAnimationsTest, ACheckpointStartsReleasedWithItsFlagsDownAndHidden) {
    EXPECT_FALSE(pad->IsPressed());
    // Released, the base stands 2.2 deep along z; pressed, it is at 1 on each axis.
    EXPECT_EQ(base->LocalScale(), Vec3(1, 1, 2.2f));
    EXPECT_EQ(BaseColor(), Color::Parse("#F3EEE2"));
    EXPECT_FALSE(flag->IsUp());
    EXPECT_FALSE(banner->IsActiveSelf());
    EXPECT_EQ(banner->LocalPosition(), Vec3(0, -2, 0));
    EXPECT_EQ(flag->Self().LocalScale().y, 0);

    // Activating the checkpoint is enough to press the pad and raise the flag.
    checkpoint->Get<Checkpoint>().Activate(true);
    EXPECT_EQ(base->LocalScale(), Vec3(1));
    EXPECT_EQ(BaseColor(), Color::Parse("#52D273"));
    EXPECT_TRUE(banner->IsActiveSelf());
    EXPECT_EQ(banner->LocalPosition(), Vec3(0));
    EXPECT_EQ(flag->Self().LocalScale(), Vec3(1));
}

TEST_F(CheckpointAnimationsTest, ARaisedFlagSpringsPastItsRestAndSettles) {
    flag->MoveUp(false);
    // Below any height the banner takes, since it starts at -2, so the first frame replaces it.
    float highest = -10;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        highest = std::max(highest, banner->LocalPosition().y);
        EXPECT_LE(flag->Self().LocalScale().y, 1) << "the pole's scale does not overshoot";
    }
    EXPECT_GT(highest, 0.1f) << "the banner starts below its lowered place and overshoots";
    // An exact comparison: the spring has to end on the rest position and not merely near it.
    EXPECT_EQ(banner->LocalPosition(), Vec3(0));

    flag->MoveDown(false);
    Wait(0.5f);
    EXPECT_FALSE(banner->IsActiveSelf());
    EXPECT_EQ(flag->Self().LocalScale().y, 0);
}

TEST_F(CheckpointAnimationsTest, AReleaseDuringAPressStartsFromTheHalfPressedScale) {
    pad->Press(false);
    Wait(0.1f);
    const float halfway = base->LocalScale().z;
    // These two bounds make sure the press is really under way, between 2.2 and 1; otherwise the
    // checks on the release would prove nothing.
    ASSERT_GT(halfway, 1.05f);
    ASSERT_LT(halfway, 2.1f);
    pad->Release(false);
    Step();
    EXPECT_GT(base->LocalScale().z, halfway) << "rising from where the press had got to";
    // One frame must not jump to the end, so the release is an animation from the half-pressed
    // scale.
    EXPECT_LT(base->LocalScale().z, 2.2f);
    Wait(0.4f);
    EXPECT_EQ(base->LocalScale(), Vec3(1, 1, 2.2f));
    EXPECT_EQ(BaseColor(), Color::Parse("#F3EEE2"));
}

TEST_F(CheckpointAnimationsTest, AnimationsStandStillAtTimeScaleZeroAndAnInactiveObjectIgnoresRequests) {
    // Unlike the windows of the UI, these animations follow game time. Requests made while it
    // stands still are kept and play out once the scale is 1 again, without being repeated.
    Engine::Time().SetTimeScale(0);
    pad->Press(false);
    flag->MoveUp(false);
    Wait(1);
    EXPECT_EQ(base->LocalScale(), Vec3(1, 1, 2.2f));
    EXPECT_EQ(flag->Self().LocalScale().y, 0);
    Engine::Time().SetTimeScale(1);
    Wait(0.5f);
    EXPECT_EQ(base->LocalScale(), Vec3(1));
    EXPECT_EQ(banner->LocalPosition(), Vec3(0));

    // Even requests to change at once are dropped while the object is inactive, so pad and flag
    // keep the state they had.
    checkpoint->SetActive(false);
    pad->Release(true);
    flag->MoveDown(true);
    EXPECT_TRUE(pad->IsPressed());
    EXPECT_TRUE(flag->IsUp());
}

}  // namespace
}  // namespace CodeBase
