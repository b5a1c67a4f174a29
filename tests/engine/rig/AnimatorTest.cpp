#include "engine/rig/Animator.h"

#include "engine/rig/TwoBoneIK.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

class AnimatorTest : public Testing::WorldTest {
protected:
    AnimatorTest() {
        // Swing turns the arm 0 to 90 degrees about z over a second; Rise lifts it 0 to 2 over two.
        AddAsset("anim/Swing.clip.json", R"({"Length": 1, "IsLooping": true,
            "Tracks": {"Body/Arm": {"Rotation": [0, 0, [[0, 0], [1, 90]]]}}})");
        AddAsset("anim/Rise.clip.json", R"({"Length": 2,
            "Tracks": {"Body/Arm": {"Position": [0, [[0, 0], [2, 2]], 0]}}})");
        figure = &Spawn(R"({
            "components": {"Animator": {"DefaultState": "Swing", "States": [
                {"Name": "Swing", "Clip": "Swing"}, {"Name": "Rise", "Clip": "Rise", "Speed": 2}]}},
            "children": [{"name": "Body", "children": [{"name": "Arm"}]}]})");
        animator = &figure->Get<Animator>();
        arm = figure->FindObject("Body/Arm");
        framesPerSecond = 10;
    }

    float ArmAngle() const { return EulerAngles(arm->LocalRotation()).z; }

    Object* figure;
    Animator* animator;
    Object* arm;
};

TEST_F(AnimatorTest, PlaysItsDefaultStateAndLoops) {
    EXPECT_EQ(animator->CurrentState(), "Swing");
    Wait(0.5f);
    EXPECT_NEAR(ArmAngle(), 45, 1e-3f);
    Wait(1);
    EXPECT_NEAR(ArmAngle(), 45, 1e-3f);
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-5f);
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopHoldsItsLastFrame) {
    animator->Play("Rise", 0.25f);
    Wait(0.5f);  // At twice the speed: a quarter and a half of the clip.
    EXPECT_NEAR(arm->LocalPosition().y, 1.5f, 1e-4f);
    Wait(3);
    EXPECT_NEAR(arm->LocalPosition().y, 2, 1e-4f);
    EXPECT_THROW(animator->Play("Fly"), Error);
}

TEST_F(AnimatorTest, ACrossFadeBlendsBothStatesAsTheyPlay) {
    Wait(0.5f);
    // What a state does not key comes from the pose as the fade began: Swing holds the arm at 7, Rise its angle.
    arm->SetLocalPosition({0, 7, 0});
    animator->CrossFade("Rise", 1);
    Wait(0.5f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(ArmAngle(), 22.5f, 1e-2f);  // Swing is back at 0 degrees, half way to the 45 it began the fade at.
    EXPECT_NEAR(arm->LocalPosition().y, 4, 1e-4f);  // Rise is at 1, half way from 7.
    Wait(0.5f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(arm->LocalPosition().y, 2, 1e-4f);
}

TEST_F(AnimatorTest, AClipCanBeSampledOnAFigureAtAnyTime) {
    animator->SetEnabled(false);
    Assets::Current().Load<Clip>("Rise")->Sample(*figure, 0.5f);
    EXPECT_NEAR(arm->LocalPosition().y, 0.5f, 1e-5f);
    Step();
    EXPECT_NEAR(arm->LocalPosition().y, 0.5f, 1e-5f);
    EXPECT_THROW(Spawn(R"({"components": {"Animator": {"DefaultState": "Walk", "States": []}}})"), DataError);
    AddAsset("anim/Bad.clip.json", R"({"Length": 0, "Tracks": {}})");
    EXPECT_THROW(Assets::Current().Load<Clip>("Bad"), DataError);
}

TEST_F(AnimatorTest, ConstraintsWorkOnTheAnimatedPoseOfTheSameFrame) {
    AddAsset("anim/Kick.clip.json", R"({"Length": 1, "IsLooping": true,
        "Tracks": {"Hip": {"Rotation": [[[0, 0], [1, 360]], 0, 0]}}})");
    Object& leg = Spawn(R"({
        "components": {"Animator": {"DefaultState": "Kick", "States": [{"Name": "Kick", "Clip": "Kick"}]},
                       "Rig": {}},
        "children": [
            {"name": "Hip", "children": [{"name": "Knee", "position": [0, -1, 0],
                "children": [{"name": "Tip", "position": [0, -1, 0]}]}]},
            {"name": "IK", "components": {"TwoBoneIK": {"Root": "Hip", "Mid": "Knee", "Tip": "Tip", "Target": "/Goal"}}},
            {"name": "Goal", "position": [1, -1, 0.5]}]})");
    for (int i = 0; i < 7; ++i) {
        Step();
        EXPECT_NEAR(glm::distance(leg.FindObject("Tip")->Position(), leg.FindObject("Goal")->Position()), 0, 1e-3f);
    }
    // Without its animation the figure is a ragdoll's, and the rig leaves it be.
    leg.Get<Animator>().SetEnabled(false);
    leg.FindObject("Hip")->SetLocalRotation(Euler({0, 0, 70}));
    Step();
    EXPECT_NEAR(glm::dot(leg.FindObject("Hip")->LocalRotation(), Euler({0, 0, 70})), 1, 1e-6f);
}

}  // namespace
