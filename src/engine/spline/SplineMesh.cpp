/*
 * Samples the spline of the same object into rings and hands the resulting tube to a MeshShape.
 * WhenCreated finds or adds the components it works with, and has to run before Rebuild, which
 * uses both pointers unchecked. AfterFrame then compares the current state with what Rebuild last
 * recorded, so several changes within one frame cost a single rebuild.
 */
#include "engine/spline/SplineMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Codecs.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Object.h"
#include "engine/spline/Spline.h"

namespace Engine {
namespace {

/// So that a thinned stretch still shows as a thread.
constexpr float ThinnestShare = 0.04f;

/// 1 inside the key's range, easing to 0 over its feather.
float Weight(const SplineMeshSizeKey& key, float t) {
    if (t >= key.From && t <= key.To) return 1;
    const float outside = t < key.From ? key.From - t : t - key.To;
    // Returning here for a feather of 0 also keeps the division below from dividing by zero.
    if (key.Feather <= 0 || outside >= key.Feather) return 0;
    const float u = 1 - outside / key.Feather;
    // Smoothstep, flat at both ends. With `To` at 0.6 and a feather of 0.2, t = 0.7 gives u = 0.5
    // and a weight of 0.5.
    return u * u * (3 - 2 * u);
}

}  // namespace

void SplineMeshSizeKey::Describe(Fields<SplineMeshSizeKey>& fields) {
    fields("From", &SplineMeshSizeKey::From)("To", &SplineMeshSizeKey::To)("Size", &SplineMeshSizeKey::Size)(
        "Feather", &SplineMeshSizeKey::Feather);
}

void SplineMesh::Describe(Fields<SplineMesh>& fields) {
    fields("Radius", &SplineMesh::Radius)("Sides", &SplineMesh::Sides)("Samples", &SplineMesh::Samples)(
        "SizeKeys", &SplineMesh::SizeKeys);
}

void SplineMesh::Validate(const JsonReader& source) const {
    source.Require(Radius > 0, "Radius", "must be above 0");
    source.Require(Sides >= 3 && Sides <= 64, "Sides", "must be 3 to 64");
    source.Require(Samples >= 2 && Samples <= 256, "Samples", "must be 2 to 256");
    for (const SplineMeshSizeKey& key : SizeKeys) {
        source.Require(key.From <= key.To && key.Feather >= 0, "SizeKeys",
                       "each runs from a From to a To no smaller, with a feather that is not negative");
    }
}

void SplineMesh::WhenCreated() {
    _spline = &Get<Spline>();
    _shape = Find<MeshShape>();
    if (!_shape) _shape = &Self().Add<MeshShape>();
}

void SplineMesh::SetSizeAt(std::size_t key, float size) {
    SizeKeys.at(key).Size = size;
    // Writing the public fields directly does not set this flag; call `Rebuild` after doing so.
    _isDirty = true;
}

// Overlapping keys add up before the floor applies. With a radius of 0.1, one key of size -1
// brings the scale to 0 and the result to 0.004.
float SplineMesh::RadiusAt(float t) const {
    float scale = 1;
    for (const SplineMeshSizeKey& key : SizeKeys) scale += key.Size * Weight(key, t);
    return Radius * std::max(scale, ThinnestShare);
}

void SplineMesh::AfterFrame() {
    const bool moved = Self().Position() != _builtPosition || Self().Rotation() != _builtRotation;
    if (_isDirty || moved || _spline->PointsVersion() != _builtPointsVersion) Rebuild();
}

void SplineMesh::Rebuild() {
    std::vector<Vec3> points;
    std::vector<float> radii;
    points.reserve(static_cast<std::size_t>(Samples));
    radii.reserve(static_cast<std::size_t>(Samples));
    for (int i = 0; i < Samples; ++i) {
        // Dividing by one less than the count puts the last ring at t = 1; it needs the minimum of
        // 2 that `Validate` demands.
        const float t = static_cast<float>(i) / static_cast<float>(Samples - 1);
        const Vec3 local = Self().InverseTransformPoint(_spline->Evaluate(t));
        // Points that meet, as the ends of a slack strand do, would give the tube no direction there.
        if (!points.empty() && glm::distance(points.back(), local) < 1e-4f) continue;
        points.push_back(local);
        radii.push_back(RadiusAt(t));
    }
    // The first sample is always kept, so a spline shrunk to a spot leaves one point and is shown
    // as a sphere moved onto it.
    Mesh mesh = points.size() >= 2 ? Shapes::Tube(points, radii, Sides) : Shapes::Sphere(RadiusAt(0), Sides);
    if (points.size() == 1) {
        for (Vec3& position : mesh.Positions) position += points.front();
    }
    _shape->SetMesh(std::move(mesh));
    _builtPointsVersion = _spline->PointsVersion();
    _builtPosition = Self().Position();
    _builtRotation = Self().Rotation();
    _isDirty = false;
}

}  // namespace Engine
