/*
 * Checks how world placement is composed from local values along a chain of parents, how it is
 * inverted, and when a transform's version changes. Each test builds a small hierarchy in the
 * fixture's world, writes local or world values and reads them back through other accessors. No
 * frame is stepped in between, so the getters have to be current right after a write.
 */
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public WorldTest {};

TEST_F(TransformTest, ChildrenFollowTheirParentsPlacement) {
    Object& parent = NewObject();
    Object& child = parent.CreateChild("Child");
    child.SetLocalPosition({1, 0, 0});
    parent.SetLocalPosition({0, 2, 0});
    parent.SetLocalScale(Vec3(2));
    // Left-handed: a quarter turn about y takes +x to -z.
    parent.SetLocalEulerAngles({0, 90, 0});

    // Scale applies first, then the turn, then the move: (1, 0, 0) doubles to (2, 0, 0), turns to
    // (0, 0, -2) and shifts to (0, 2, -2).
    ExpectNear(child.Position(), {0, 2, -2});
    ExpectNear(child.Right(), {0, 0, -1});
    ExpectNear(child.LossyScale(), Vec3(2));
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
    ExpectNear(parent.TransformPoint({1, 0, 0}), child.Position());
}

TEST_F(TransformTest, EulerAnglesTurnAboutZThenXThenY) {
    Object& object = NewObject();
    object.SetLocalEulerAngles({90, 90, 0});
    // The turn about x tips forward down, and the turn about y then takes up round to +x.
    ExpectNear(object.Forward(), {0, -1, 0});
    ExpectNear(object.Up(), {1, 0, 0});
    ExpectNear(object.LocalEulerAngles(), {90, 90, 0});
}

TEST_F(TransformTest, ScaleToZeroGivesNoNaN) {
    Object& parent = NewObject();
    Object& child = parent.CreateChild("Child");
    child.SetLocalPosition({1, 1, 1});
    parent.SetLocalScale({0, 1, 1});

    EXPECT_TRUE(IsFinite(child.Position()));
    EXPECT_TRUE(IsFinite(child.LossyScale()));
    // A scale of 0 has no inverse, so x comes back as 0 instead of a division by zero. Less the
    // child's own (1, 1, 1), the point (0, 1, 1) gives (-1, 0, 0).
    ExpectNear(child.InverseTransformPoint({5, 1, 1}), {-1, 0, 0});
    child.SetPosition({3, 2, 2});
    EXPECT_TRUE(IsFinite(child.LocalPosition()));
    // The parent flattens x, so no local x can reach 3; y and z still arrive at 2.
    ExpectNear(child.Position(), {0, 2, 2});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    Object& a = NewObject("A");
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalEulerAngles({0, 0, 30});
    Object& b = NewObject("B");
    b.SetLocalPosition({1, 2, 3});

    b.SetParent(&a);
    ExpectNear(b.Position(), {1, 2, 3});
    // The parent is turned by 30 degrees, so the local rotation has to take up the opposite turn.
    ExpectNear(b.Up(), Axis::Up);
    // The local values worked out under the parent stay as they are and now count as world values.
    b.SetParent(nullptr, Keep::LocalPlacement);
    ExpectNear(b.Position(), b.LocalPosition());
    EXPECT_THROW(a.SetParent(&a), Error);
}

TEST_F(TransformTest, TheVersionChangesWhenAnAncestorMoves) {
    Object& root = NewObject();
    Object& leaf = root.CreateChild("Middle").CreateChild("Leaf");
    // Two reads without a change must agree, or the difference after the move would prove nothing.
    const std::uint32_t before = leaf.TransformVersion();
    EXPECT_EQ(leaf.TransformVersion(), before);
    root.SetLocalPosition({0, 1, 0});
    EXPECT_NE(leaf.TransformVersion(), before);
    ExpectNear(leaf.Position(), {0, 1, 0});
}

}  // namespace
}  // namespace Testing
