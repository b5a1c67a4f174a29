/*
 * Checks a follower that chases a moving target like a damped spring, and a
 * position-rotation-scale record copied to and from objects. The follower keeps its state between
 * updates, so the order of calls matters: an update builds on the last output, speed and input.
 * Its constants derive from frequency, damping and response. The record tests use a scaled parent
 * so that local and world values differ.
 */
#include <gmock/gmock.h>

#include "common/dynamics/PRS.h"
#include "common/dynamics/SecondOrderDynamics.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;

TEST(SecondOrderDynamics, AFollowerAtRestStaysThere) {
    SecondOrderDynamicsVector3 follower(2, 0.5f, 1, Vec3(1, 2, 3));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(follower.Update(0.02f, Vec3(1, 2, 3)), Vec3(1, 2, 3));
    EXPECT_EQ(follower.yd, Vec3(0));
}

TEST(SecondOrderDynamics, AStepOvershootsAndSettles) {
    SecondOrderDynamicsFloat follower({1, 0.4f, 0}, 0);
    // With frequency 1, damping 0.4 and response 0, k1 = 0.4 / pi, k2 = 1 / (2 pi)^2 and k3 = 0.
    EXPECT_NEAR(follower.k1, 0.12732f, 1e-5f);
    EXPECT_NEAR(follower.k2, 0.025330f, 1e-6f);
    EXPECT_EQ(follower.k3, 0);
    float peak = 0;
    float value = 0;
    for (int i = 0; i < 1000; ++i) {
        value = follower.Update(0.02f, 1);
        peak = std::max(peak, value);
    }
    // Damping of 0.4 lets a continuous system overshoot a unit step by about 25 percent, and steps
    // of 0.02 come close to that. The 1000 steps cover 20 seconds, long enough to settle.
    EXPECT_NEAR(peak, 1.24f, 0.02f);
    EXPECT_NEAR(value, 1, 1e-3f);
}

TEST(SecondOrderDynamics, LongStepsStayBounded) {
    SecondOrderDynamicsFloat follower(10, 0.4f, 0, 0);
    float previousSwing = 10;
    for (int i = 0; i < 20; ++i) {
        // One step of a second spans ten periods at frequency 10, where plain explicit integration
        // would blow up; the swing may shrink or hold but not grow.
        const float swing = std::abs(follower.Update(1, 1) - 1);
        EXPECT_LE(swing, previousSwing + 1e-6f) << i;
        previousSwing = swing;
    }
    EXPECT_LT(previousSwing, 0.8f);
}

TEST(SecondOrderDynamics, AGivenSpeedLeavesThePreviousInputAlone) {
    SecondOrderDynamicsVector2 follower(1, 1, 1, Vec2(0));
    // The third argument is the target's speed. When it is given, none has to be estimated and xp
    // stays; without it the speed comes from the change since xp, which then moves on to the new
    // input.
    follower.Update(0.1f, Vec2(5, 0), Vec2(1, 0));
    EXPECT_EQ(follower.xp, Vec2(0));
    follower.Update(0.1f, Vec2(5, 0));
    EXPECT_EQ(follower.xp, Vec2(5, 0));

    SecondOrderDynamicsVector3 body(3, 1, 0, Vec3(0));
    body.Update(0.1f, Vec3(4, 0, 0));
    const float k1 = body.k1;
    body.Reset(Vec3(2, 2, 2));
    EXPECT_EQ(body.k1, k1);
    // Exact equality shows that Reset also cleared the speed built up before; a leftover speed
    // would carry the body past the target.
    EXPECT_EQ(body.Update(0.1f, Vec3(2, 2, 2)), Vec3(2, 2, 2));
    body.UpdateParameters(1, 0.1f, 0);
    EXPECT_EQ(body.y, Vec3(2, 2, 2));
    EXPECT_NE(body.k1, k1);
}

class PRSTest : public Testing::WorldTest {};

TEST_F(PRSTest, TheScaleIsAlwaysTheLocalOne) {
    Engine::Object& parent = NewObject("Parent");
    parent.SetLocalScale(Vec3(2));
    parent.SetPosition({1, 0, 0});
    Engine::Object& child = NewObject("Child");
    child.SetParent(&parent);
    child.SetLocalPosition({1, 1, 0});
    child.SetLocalScale(Vec3(0.5f));

    const PRS world = PRS::FromTransformWorld(child);
    // The parent doubles and shifts by 1, so local (1, 1, 0) lands at (1 + 2, 2, 0). The scale
    // stays at the local 0.5, although the child's world scale is 1.
    EXPECT_EQ(world.Position, Vec3(3, 2, 0));
    EXPECT_EQ(world.Scale, Vec3(0.5f));
    const PRS local = PRS::FromTransformLocal(child);
    EXPECT_EQ(local.Position, Vec3(1, 1, 0));

    Engine::Object& other = NewObject("Other");
    PRS::ApplyToTransformWorld(world, other);
    EXPECT_EQ(other.Position(), Vec3(3, 2, 0));
    EXPECT_EQ(other.LocalScale(), Vec3(0.5f));
    PRS::ApplyToTransformLocal(PRS({0, 1, 0}, Engine::Euler({0, 90, 0}), Vec3(3)), child);
    // Local (0, 1, 0) under the same parent becomes (1, 2, 0).
    EXPECT_EQ(child.Position(), Vec3(1, 2, 0));
    EXPECT_EQ(child.LocalScale(), Vec3(3));
}

}  // namespace
