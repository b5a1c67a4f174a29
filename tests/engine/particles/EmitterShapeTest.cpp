/*
 * Draws many spawns from the emitter shapes and checks where they start and which way they go. The
 * first test walks a table that pairs a shape and a thickness with a rule its spawns have to meet;
 * the second checks how rotation, offset and random direction change a draw. Random numbers come
 * from fixed seeds, so a run can be repeated.
 */
#include "engine/particles/EmitterShape.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace Engine;

struct ShapeCase {
    EmitterShapeKind Kind;
    // 0 keeps spawns on the outer surface or rim, 1 lets them fill the inside.
    float Thickness;
    /// Whether a spawn is where and as the shape says, for radius 2, angle 30 and a box of 1 x 2 x 4.
    std::function<bool(const EmitterShape::Spawn&)> Fits;
};

bool Near(float a, float b) { return std::abs(a - b) < 1e-4f; }

TEST(EmitterShapeTest, EachShapeEmitsFromItsPlaceAlongItsDirection) {
    // A direction within 30 degrees of forward has a z of at least cos 30, about 0.866. At
    // thickness 0 the spawns sit on the rim and tilt by the full angle, so z equals it.
    const float cone = std::cos(30 * Deg2Rad);
    const std::vector<ShapeCase> cases{
        {EmitterShapeKind::Point, 1, [](auto& s) { return s.Position == Vec3(0) && s.Direction == Axis::Forward; }},
        {EmitterShapeKind::Sphere, 1,
         [](auto& s) { return glm::length(s.Position) <= 2 + 1e-4f && Near(glm::length(s.Direction), 1); }},
        {EmitterShapeKind::Sphere, 0,
         [](auto& s) { return Near(glm::length(s.Position), 2) && Near(glm::dot(s.Position / 2.0f, s.Direction), 1); }},
        {EmitterShapeKind::Hemisphere, 1, [](auto& s) { return s.Position.z >= 0 && s.Direction.z >= 0; }},
        {EmitterShapeKind::Cone, 1,
         [cone](auto& s) {
             return s.Position.z == 0 && glm::length(s.Position) <= 2 + 1e-4f && s.Direction.z >= cone - 1e-4f;
         }},
        {EmitterShapeKind::Cone, 0,
         [cone](auto& s) { return Near(glm::length(s.Position), 2) && Near(s.Direction.z, cone); }},
        {EmitterShapeKind::Box, 1,
         [](auto& s) {
             return std::abs(s.Position.x) <= 0.5f && std::abs(s.Position.y) <= 1 && std::abs(s.Position.z) <= 2 &&
                    s.Direction == Axis::Forward;
         }},
        {EmitterShapeKind::Circle, 0,
         [](auto& s) {
             return s.Position.z == 0 && Near(glm::length(s.Position), 2) &&
                    Near(glm::dot(s.Position / 2.0f, s.Direction), 1);
         }},
        {EmitterShapeKind::Edge, 1,
         [](auto& s) {
             return std::abs(s.Position.x) <= 2 && s.Position.y == 0 && s.Position.z == 0 && s.Direction == Axis::Up;
         }},
    };
    // One generator serves the whole table, so a shape that starts to use more or fewer numbers
    // changes the draws of the shapes after it.
    Random random(3);
    for (const ShapeCase& test : cases) {
        EmitterShape shape;
        shape.Kind = test.Kind;
        shape.Radius = 2;
        shape.RadiusThickness = test.Thickness;
        shape.Angle = 30;
        shape.Size = {1, 2, 4};
        float spread = 0;
        for (int i = 0; i < 200; ++i) {
            const EmitterShape::Spawn spawn = shape.Draw(random);
            ASSERT_TRUE(test.Fits(spawn)) << NameOf(test.Kind) << " " << test.Thickness << " at " << i;
            spread = std::max(spread, glm::length(spawn.Position));
        }
        // Points fill the shape rather than bunching at its centre.
        if (test.Kind != EmitterShapeKind::Point) EXPECT_GT(spread, 0.9f) << NameOf(test.Kind);
    }
}

TEST(EmitterShapeTest, ItsPlacementAndRandomDirectionApplyLast) {
    EmitterShape shape;
    shape.Kind = EmitterShapeKind::Edge;
    shape.Offset = {0, 3, 0};
    shape.Rotation = Euler({0, 0, 90});
    Random random(5);
    const EmitterShape::Spawn turned = shape.Draw(random);
    EXPECT_NEAR(turned.Position.x, 0, 1e-5f);
    // The edge runs along x and the turn lays it along y, up to 1 either way around the offset.
    // Were the offset turned as well, y would lie around 0 and x around -3.
    EXPECT_NEAR(turned.Position.y, 3, 1 + 1e-5f);
    EXPECT_NEAR(glm::dot(turned.Direction, Axis::Left), 1, 1e-4f) << "a quarter turn about z sends up to the left";

    const auto meanDirection = [&](float randomness) {
        shape.RandomizeDirection = randomness;
        Vec3 sum{0};
        for (int i = 0; i < 1000; ++i) sum += shape.Draw(random).Direction;
        return sum / 1000.0f;
    };
    // 1000 unit vectors in random directions nearly cancel out, their mean being about
    // 1/sqrt(1000) = 0.03 long; with no randomness it would be 1.
    EXPECT_LT(glm::length(meanDirection(1)), 0.1f);
    const Vec3 half = meanDirection(0.5f);
    EXPECT_GT(glm::dot(half, Axis::Left), 0.5f);
    EXPECT_LT(glm::dot(half, Axis::Left), 0.95f);
}

}  // namespace
