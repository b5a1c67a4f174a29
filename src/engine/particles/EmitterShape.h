#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"

namespace Engine {

/// Point, Box and Cone send particles along +z, Edge (along x) along +y; the others outwards from their centre.
/// Circle and Cone lie in the x-y plane.
ENGINE_ENUM(EmitterShapeKind, Point, Sphere, Hemisphere, Cone, Box, Circle, Edge);

/// Where a particle is born and which way it sets off, in the space of the system's object.
class EmitterShape {
public:
    struct Spawn {
        Vec3 Position;
        Vec3 Direction;  ///< Of unit length.
    };

    static void Describe(Fields<EmitterShape>& fields);
    void Validate(const JsonReader& source) const;

    Spawn Draw(Random& random) const;

    EmitterShapeKind Kind = EmitterShapeKind::Point;
    float Radius = 1;           ///< Sphere, hemisphere, cone base and circle; half the length of an edge.
    float RadiusThickness = 1;  ///< The outer part of the radius that emits: 0 is the surface only, 1 the whole.
    float Angle = 25;           ///< Degrees off the cone's axis at its rim.
    Vec3 Size{1};               ///< Of a box.
    Vec3 Offset{0};
    Vec3 Scale{1};  ///< Stretches where particles are born, not the way they go.
    Quat Rotation;
    float RandomizeDirection = 0;  ///< 0 keeps the shape's direction, 1 is any direction.
};

}  // namespace Engine
