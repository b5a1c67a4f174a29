#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A strip through points that turns to face the camera, for aim lines, ropes and beams.
class LineRenderer final : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    void SetPositions(std::vector<Vec3> points) { Points = std::move(points); }
    /// Sets every colour key of the gradient, keeping the key times and the alpha.
    void SetColor(Color color);

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    const Mesh* DrawnMesh(const Camera& camera) override;
    Mat4 DrawMatrix(const Camera&) const override;
    const Engine::Material& DefaultMaterial() const override;

    std::vector<Vec3> Points;
    std::vector<float> Widths{0.1f};  ///< One for each point, or fewer: the last one holds to the end.
    float WidthMultiplier = 1;
    Gradient Colors = Gradient::Solid(Color::White());  ///< Along the line, 0..1.
    bool UsesWorldSpace = true;                         ///< Else the points move with the object.

private:
    Mesh _mesh;
};

/// Unlit and blended, for lines, trails and sprites.
const Material& UnlitTransparentMaterial();

}  // namespace Engine
