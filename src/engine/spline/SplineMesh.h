#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class MeshShape;
class Spline;

/// Where along a spline its mesh is made thicker or thinner: over `From`..`To` of t the radius is scaled by
/// 1 + `Size`, fading to no change over `Feather` of t on either side.
struct SplineMeshSizeKey {
    static void Describe(Fields<SplineMeshSizeKey>& fields);

    float From = 0;
    float To = 1;
    float Size = 0;  ///< -1 thins it to nothing, 1 doubles it.
    float Feather = 0;
};

/// A round tube along the spline of its object, shown through the object's `MeshShape` (added when missing). It is
/// rebuilt after the frame whenever the spline's points or its own sizes change; `Rebuild` does it at once.
class SplineMesh final : public Component {
public:
    static void Describe(Fields<SplineMesh>& fields);
    void Validate(const JsonReader& source) const;

    float SizeAt(std::size_t key) const { return SizeKeys.at(key).Size; }
    void SetSizeAt(std::size_t key, float size);
    /// The radius at t, sizes included.
    float RadiusAt(float t) const;
    void Rebuild();

    float Radius = 0.1f;  ///< World units, before the sizes.
    int Sides = 12;
    int Samples = 24;  ///< Rings along the spline, both ends included.
    std::vector<SplineMeshSizeKey> SizeKeys;

private:
    void WhenCreated() override;
    void WhenStarted() override { Rebuild(); }
    void AfterFrame() override;

    Spline* _spline = nullptr;
    MeshShape* _shape = nullptr;
    std::uint32_t _builtPointsVersion = ~0u;
    Vec3 _builtPosition{0};
    Quat _builtRotation{1, 0, 0, 0};
    bool _isDirty = true;
};

}  // namespace Engine
