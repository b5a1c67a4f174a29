#pragma once

#include <span>

#include "engine/render/Mesh.h"

/// Generated meshes with smooth normals, centred on the origin unless said otherwise. `segments` counts the
/// divisions of a full turn, or of a quarter turn for a bevel; each is clamped to a sensible range.
namespace Engine::Shapes {

/// A box of `size` whose edges are rounded by `radius` (at most half the smallest side).
Mesh RoundedBox(Vec3 size, float radius, int segments = 4);
Mesh Sphere(float radius, int segments = 24);
/// Standing along y, `height` from end to end, caps included.
Mesh Capsule(float radius, float height, int segments = 24);
/// Standing along y from -height/2 to +height/2, with flat caps whose rim is rounded by `bevel`.
Mesh Cylinder(float radius, float height, float bevel = 0, int segments = 24);
/// Its base at y = -height/2, its tip at +height/2.
Mesh Cone(float radius, float height, int segments = 24);
/// Lying in the x-z plane.
Mesh Torus(float radius, float thickness, int segments = 32, int sides = 12);
/// A profile of (distance from the axis, height) points turned about y, from the first point to the last.
Mesh Lathe(std::span<const Vec2> profile, int segments = 24);
/// A closed outline in the x-y plane pushed `depth` along z, centred on z = 0, with its edges rounded by `bevel`.
Mesh Extrusion(std::span<const Vec2> outline, float depth, float bevel = 0);
/// A round tube of `radius` through the points, with closed ends.
Mesh Tube(std::span<const Vec3> points, float radius, int sides = 12);
/// The same with a radius at each point; where `radii` runs short, its last one holds.
Mesh Tube(std::span<const Vec3> points, std::span<const float> radii, int sides = 12);

}  // namespace Engine::Shapes
