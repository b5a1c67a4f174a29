#pragma once

#include <deque>

#include "engine/base/Curve.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A strip left behind by its object as it moves, fading over `Time` seconds of game time.
class TrailRenderer final : public Renderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    /// Forgets the trail so far, as after a jump to a new place.
    void Clear() { _points.clear(); }
    std::size_t PointCount() const { return _points.size(); }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override { return LocalBounds(); }
    const Mesh* DrawnMesh(const Camera& camera) override;
    Mat4 DrawMatrix(const Camera&) const override { return Mat4(1); }
    const Engine::Material& DefaultMaterial() const override;

    float Time = 0.5f;                                  ///< Seconds that a point lasts.
    float Width = 0.2f;                                 ///< At the object; it narrows to nothing at the end.
    float MinVertexDistance = 0.05f;                    ///< World units moved before a new point is laid.
    Gradient Colors = Gradient::Solid(Color::White());  ///< From the object (0) to the end (1).

private:
    struct Point {
        Vec3 At;
        float Born = 0;
    };

    void WhenEnabled() override { Clear(); }
    void AfterFrame() override;

    std::deque<Point> _points;
    float _now = 0;
    Mesh _mesh;
};

}  // namespace Engine
