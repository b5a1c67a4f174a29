/*
 * Exercises the vector helpers and the direction and side enums with small inputs whose results
 * can be worked out by hand. The vector tests go from component setters through lengths and angles
 * to snapping, cones and custom spaces. The enum tests convert there and back, and also pin what
 * happens to values with no match. Results that pass through trigonometry are compared with a
 * tolerance, the others mostly exactly.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "common/Side.h"
#include "common/math/VectorExtensions.h"

namespace {

using namespace CodeBase;
namespace V = CodeBase::VectorExtensions;
namespace D = CodeBase::DirectionsExtensions;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VectorExtensions, SettersKeepWhatTheyAreNotGiven) {
    EXPECT_EQ(V::Set2(Vec3(1, 2, 3), V::KeepValue, 5), Vec3(1, 5, 3));
    // The calls below share this vector: the Ref variants change it in place and also return it,
    // so each expected value builds on the line before.
    Vec3 v(1, 2, 3);
    EXPECT_EQ(V::Set2Ref(v, std::nanf(""), 5), Vec3(1, 5, 3));
    EXPECT_EQ(v, Vec3(1, 5, 3));
    EXPECT_EQ(V::AddZRef(v, 1), Vec3(1, 5, 4));
    EXPECT_EQ(V::SetXRef(v, 0), Vec3(0, 5, 4));
    EXPECT_EQ(V::ToVector3XZ({1, 2}), Vec3(1, 0, 2));
    // Conversion cuts toward zero, so -1.9 becomes -1, and a component too large for an int stops
    // at the maximum.
    EXPECT_EQ(V::ToVectorInt(Vec3(1.9f, -1.9f, 3e10f)), glm::ivec3(1, -1, std::numeric_limits<int>::max()));
    EXPECT_TRUE(V::Approximately({1, 1, 1}, {1.0005f, 1, 0.9995f}));
    EXPECT_FALSE(V::Approximately({1, 1, 1}, {1, 1.002f, 1}));
    // The position is clamped: going on past the end would give 2 + 2 * 2 = 6.
    EXPECT_FLOAT_EQ(V::EvaluateAsRange({2, 4}, 2), 4);
}

TEST(VectorExtensions, ShortestAndClampedLengths) {
    const std::vector<Vec2> three{{1, 0}, {0, 1}, {0.5f, 0}};
    EXPECT_EQ(V::GetShortestVector(std::span<const Vec2>(three)), Vec2(0.5f, 0));
    const std::vector<Vec2> tie{{1, 0}, {0, 1}};
    // On a tie the earlier vector wins, so the order of the input matters.
    EXPECT_EQ(V::GetShortestVector(std::span<const Vec2>(tie)), Vec2(1, 0));
    EXPECT_EQ(V::GetShortestVector(std::span<const Vec3>()), Vec3(0));
    const std::vector<Vector2d> doubles{{3, 0}, {0, -2}};
    EXPECT_EQ(V::GetShortestVector(std::span<const Vector2d>(doubles)).y, -2);

    // The arguments are vector, maximum, minimum. A zero vector has no direction to stretch along,
    // so it stays zero despite the minimum of 1.
    EXPECT_EQ(V::ClampMagnitude({0, 0, 0}, 10, 1), Vec3(0));
    EXPECT_EQ(V::ClampMagnitude({3, 0, 0}, 2, 1), Vec3(2, 0, 0));
    EXPECT_EQ(V::ClampMagnitude({0.5f, 0, 0}, 2, 1), Vec3(1, 0, 0));
    EXPECT_EQ(V::ClampMagnitude({0, 1.5f, 0}, 2, 1), Vec3(0, 1.5f, 0));
}

TEST(VectorExtensions, Angles) {
    EXPECT_FLOAT_EQ(V::GetAngle({0, 1, 0}, 10), 100);
    EXPECT_FLOAT_EQ(V::GetAngleYPlane({0, 5, 1}, 0), 90);
    // This variant adds 180 degrees and the offset and wraps below 360: 0 + 180 + 180 gives 0, and
    // -90 + 180 gives 90.
    EXPECT_FLOAT_EQ(V::GetAngleCorrect({1, 0, 0}, 0), 180);
    EXPECT_FLOAT_EQ(V::GetAngleCorrect({1, 0, 0}, 180), 0);
    EXPECT_FLOAT_EQ(V::GetAngleCorrect({0, -1, 0}, 0), 90);
    // Equal vectors give 360 and not 0, so callers cannot take a small result as the sign of a
    // match.
    EXPECT_FLOAT_EQ(V::GetAngle360({1, 0, 0}, {1, 0, 0}, {0, 0, 1}), 360);
    EXPECT_NEAR(V::GetAngle360({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90, 1e-4f);
    EXPECT_NEAR(V::GetAngle360({1, 0, 0}, {0, -1, 0}, {0, 0, 1}), 270, 1e-4f);
    EXPECT_GT(V::FindInWhichSideVectorIs({0, 1}, {1, 0}), 0);
    EXPECT_LT(V::FindInWhichSideVectorIs({0, 1}, {-1, 0}), 0);
    EXPECT_EQ(V::FindInWhichSideVectorIs({0, 1}, {0, 3}), 0);
    // Both candidates are equally far away; the first one given wins.
    EXPECT_EQ(V::Closest({0, 0, 0}, {1, 0, 0}, {-1, 0, 0}), Vec3(1, 0, 0));
}

TEST(VectorExtensions, SnappingAndCones) {
    const float root2 = std::sqrt(2.0f);
    ExpectNear(V::SnapDirectionOnXZ({1, 5, 1}, 90), {0, 0, root2});  // 0.5 steps round to 0
    // The heading is 45 degrees from the z axis, and 45 / 60 = 0.75 rounds to one step of 60.
    // Height is dropped first, so the length kept is that of x and z alone.
    ExpectNear(V::SnapDirectionOnXZ({1, 0, 1}, 60), {root2 * std::sin(glm::radians(60.0f)), 0, root2 * 0.5f});
    ExpectNear(V::SnapDirectionOnXZ({-1, 0, 0.1f}, 45), {-1.0050f, 0, 0}, 1e-4f);
    ExpectNear(V::SnapDirectionOnXZ({0.1f, 0, -3}, 90), {0, 0, -std::sqrt(9.01f)});
    // Nothing is left once height is dropped, and the result has to be zero rather than NaN.
    EXPECT_EQ(V::SnapDirectionOnXZ({0, 3, 0}, 90), Vec3(0));

    EXPECT_EQ(V::ConeClamp({0.1f, 0, 1}, {0, 0, 1}, 30), Vec3(0.1f, 0, 1));
    // A vector outside the cone is replaced by one on its edge that has the axis's length: 2 *
    // sin(30) = 1 along x and 2 * cos(30) along z.
    ExpectNear(V::ConeClamp({1, 0, 0}, {0, 0, 2}, 30), {1, 0, 2 * std::cos(glm::radians(30.0f))});
    // Straight opposite the axis no side is nearer than another, so only the length is checked.
    EXPECT_NEAR(glm::length(V::ConeClamp({0, 0, -1}, {0, 0, 2}, 30)), 2, 1e-5f);
}

TEST(VectorExtensions, CustomSpacesAreInverses) {
    const Vec3 origin{1, 2, 3};
    const Quat turn = Engine::Euler({0, 90, 0});
    const Vec3 world = V::ToWorldSpace({1, 0, 0}, origin, turn, {2, 2, 2});
    // Scale comes first, then the turn, then the origin. The inverse has to undo them in the
    // opposite order.
    ExpectNear(world, origin + turn * Vec3(2, 0, 0));
    ExpectNear(V::ToLocalSpace(world, origin, turn, {2, 2, 2}), {1, 0, 0});
    ExpectNear(V::ToWorldSpace({1, 0, 0}, origin, Quat()), {2, 2, 3});  // no scale counts as 1
}

TEST(Directions, ConversionsAndInversion) {
    EXPECT_EQ(D::ToDirection({-1, 0, -1}), eDirections::LeftBack);
    // Components must be whole -1, 0 or 1: a normalized diagonal holds about -0.707 and matches no
    // direction.
    EXPECT_EQ(D::ToDirection(glm::normalize(Vec3(-1, 0, -1))), eDirections::None);
    EXPECT_EQ(D::ToDirection({0, -1, 0}), eDirections::Down);
    // Walks the enumerators by number, so it relies on the ten directions being 1 to 10 without
    // gaps.
    for (int i = 1; i <= 10; ++i) {
        const auto direction = static_cast<eDirections>(i);
        EXPECT_EQ(D::ToDirection(D::ToVector(direction)), direction);
        EXPECT_EQ(D::ToVector(D::Invert(direction)), -D::ToVector(direction));
    }
    EXPECT_EQ(D::ToVector(eDirections::None), Vec3(0));
    EXPECT_EQ(D::Invert(eDirections::None), eDirections::None);
    EXPECT_EQ(D::Invert(static_cast<eDirections>(11)), eDirections::None);
    EXPECT_EQ(eSideExtensions::Invert(eSide::Left), eSide::Right);
    EXPECT_EQ(eSideExtensions::Invert(eSide::Right), eSide::Left);
    EXPECT_EQ(eSideExtensions::Invert(eSide::Both), eSide::Both);
    EXPECT_EQ(eSideExtensions::Invert(eSide::None), eSide::None);
}

}  // namespace
