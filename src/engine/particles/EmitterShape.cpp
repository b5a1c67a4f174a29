/*
 * Picks the birth point and direction of a particle for each kind of emitter. Unshaped draws them
 * in the shape's own frame, around the origin; Draw then mixes in a random direction and applies
 * scale, rotation and offset.
 */
#include "engine/particles/EmitterShape.h"

#include "engine/assets/Codecs.h"

namespace Engine {
namespace {

/// A fraction of the radius such that points fill the shell evenly; `power` is 2 for a disc and 3 for a ball.
float ShellFraction(Random& random, float thickness, float power) {
    // Works on areas or volumes instead of radii. For a disc of thickness 0.5, `inner` is 0.25; a
    // random 0.5 gives 0.625, whose square root puts the point at 0.79 of the radius. Thickness 0
    // gives 1, the rim itself.
    const float inner = std::pow(1 - Clamp01(thickness), power);
    return std::pow(LerpUnclamped(inner, 1.0f, random.Value()), 1 / power);
}

Vec2 InDisc(Random& random, float thickness) {
    const float angle = random.Range(0.0f, 2 * Pi);
    return Vec2(std::cos(angle), std::sin(angle)) * ShellFraction(random, thickness, 2);
}

EmitterShape::Spawn Unshaped(const EmitterShape& shape, Random& random) {
    switch (shape.Kind) {
        case EmitterShapeKind::Sphere:
        case EmitterShapeKind::Hemisphere: {
            Vec3 direction = random.OnUnitSphere();
            // Folding the lower half upwards keeps the directions evenly spread.
            if (shape.Kind == EmitterShapeKind::Hemisphere) direction.z = std::abs(direction.z);
            return {direction * shape.Radius * ShellFraction(random, shape.RadiusThickness, 3), direction};
        }
        case EmitterShapeKind::Cone: {
            const Vec2 disc = InDisc(random, shape.RadiusThickness);
            const float angle = shape.Angle * Deg2Rad;
            // The tilt grows with the distance from the axis: at 25 degrees, a point on the rim
            // leaves at 25, one halfway out at about 13, and one in the centre straight ahead.
            return {Vec3(disc * shape.Radius, 0), Normalized(Vec3(disc * std::sin(angle), std::cos(angle)))};
        }
        case EmitterShapeKind::Box: {
            const Vec3 at(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f));
            return {at * shape.Size, Axis::Forward};
        }
        case EmitterShapeKind::Circle: {
            const Vec2 disc = InDisc(random, shape.RadiusThickness);
            // A point at the centre has no outward direction, and normalizing it would divide by
            // zero.
            const Vec2 outwards = glm::length(disc) > 1e-6f ? Normalized(disc) : Vec2(1, 0);
            return {Vec3(disc * shape.Radius, 0), Vec3(outwards, 0)};
        }
        case EmitterShapeKind::Edge: return {{random.Range(-shape.Radius, shape.Radius), 0, 0}, Axis::Up};
        case EmitterShapeKind::Point: break;
    }
    return {Vec3(0), Axis::Forward};
}

}  // namespace

void EmitterShape::Describe(Fields<EmitterShape>& fields) {
    fields("Kind", &EmitterShape::Kind)("Radius", &EmitterShape::Radius)(
        "RadiusThickness", &EmitterShape::RadiusThickness)("Angle", &EmitterShape::Angle)("Size", &EmitterShape::Size)(
        "Offset", &EmitterShape::Offset)("Scale", &EmitterShape::Scale)("Rotation", &EmitterShape::Rotation)(
        "RandomizeDirection", &EmitterShape::RandomizeDirection);
}

// NaN fails these range checks as well, as its comparisons are false.
void EmitterShape::Validate(const JsonReader& source) const {
    source.Require(Radius >= 0, "Radius", "must not be negative");
    source.Require(RadiusThickness >= 0 && RadiusThickness <= 1, "RadiusThickness", "must be in 0..1");
    source.Require(Angle >= 0 && Angle <= 90, "Angle", "must be in 0..90");
    source.Require(RandomizeDirection >= 0 && RandomizeDirection <= 1, "RandomizeDirection", "must be in 0..1");
}

EmitterShape::Spawn EmitterShape::Draw(Random& random) const {
    Spawn spawn = Unshaped(*this, random);
    if (RandomizeDirection > 0) {
        // The straight blend can cancel out, as when opposite directions meet at 0.5; the shape's
        // own direction is then kept.
        const Vec3 blended = LerpUnclamped(spawn.Direction, random.OnUnitSphere(), RandomizeDirection);
        spawn.Direction = glm::length(blended) > 1e-6f ? Normalized(blended) : spawn.Direction;
    }
    // Scale comes before rotation, so it stretches along the shape's own axes. With Scale (2, 1,
    // 1), a quarter turn about z and Offset (0, 0, 5), the point (1, 0, 0) becomes (0, 2, 5). The
    // direction is only turned and so keeps its unit length.
    return {Rotation * (spawn.Position * Scale) + Offset, Rotation * spawn.Direction};
}

}  // namespace Engine
