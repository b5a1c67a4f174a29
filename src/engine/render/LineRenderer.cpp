/*
 * Rebuilds a camera-facing strip in world space each time a camera asks for the mesh, with a width
 * and colour worked out for each point. The bounds come from the points alone, so culling needs no
 * mesh.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Codecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Object.h"

namespace Engine {

const Material& UnlitTransparentMaterial() {
    static const Material material = [] {
        Material unlit;
        unlit.Shading = Shading::Unlit;
        unlit.Blending = Blending::Transparent;
        return unlit;
    }();
    return material;
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Include<Renderer>()("Points", &LineRenderer::Points)("Widths", &LineRenderer::Widths)(
        "WidthMultiplier", &LineRenderer::WidthMultiplier)("Colors", &LineRenderer::Colors)(
        "UsesWorldSpace", &LineRenderer::UsesWorldSpace);
}

void LineRenderer::SetColor(Color color) {
    // Without a key the loop would have nothing to colour.
    if (Colors.ColorKeys.empty()) Colors.ColorKeys.push_back({color, 0});
    for (Gradient::ColorKey& key : Colors.ColorKeys) key.Value = color;
}

Bounds LineRenderer::LocalBounds() const {
    if (Points.empty()) return {};
    Bounds bounds{Points.front(), {}};
    for (const Vec3& point : Points) bounds.Encapsulate(point);
    float widest = 0;
    for (float width : Widths) widest = std::max(widest, width * WidthMultiplier);
    // The strip may turn any way, so every axis grows by half the widest width: widths 0.1 and 0.4
    // times 2 add 0.4.
    bounds.Extents += Vec3(widest * 0.5f);
    return bounds;
}

Bounds LineRenderer::WorldBounds() const {
    return UsesWorldSpace ? LocalBounds() : LocalBounds().Transformed(Self().WorldMatrix());
}

const Mesh* LineRenderer::DrawnMesh(const Camera& camera) {
    std::vector<Vec3> points = Points;
    if (!UsesWorldSpace) {
        for (Vec3& point : points) point = Self().TransformPoint(point);
    }
    std::vector<float> widths;
    std::vector<Color32> colors;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float width = Widths.empty() ? 0.1f : Widths[std::min(i, Widths.size() - 1)];
        widths.push_back(width * WidthMultiplier);
        // Spaced by index, not by length: five points give 0, 0.25, 0.5, 0.75 and 1. A single
        // point takes 0, avoiding a division by zero.
        const float along = points.size() > 1 ? static_cast<float>(i) / (points.size() - 1) : 0;
        colors.push_back(Color32::From(Colors.Evaluate(along)));
    }
    BuildRibbon(_mesh, points, widths, colors, camera.Self().Position());
    // The same mesh is refilled on each call, so its contents fit only the camera asked for last.
    return &_mesh;
}

// The points are already in world space; the object's matrix would move them twice.
Mat4 LineRenderer::DrawMatrix(const Camera&) const { return Mat4(1); }

const Material& LineRenderer::DefaultMaterial() const { return UnlitTransparentMaterial(); }

}  // namespace Engine
