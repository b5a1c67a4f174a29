/*
 * Places two corners at each point, half a width to either side and square to both the path and
 * the view, then joins neighbours with quads. `widths` and `colors` need an entry for each point.
 */
#include "engine/render/Ribbon.h"

namespace Engine {

void BuildRibbon(Mesh& mesh, std::span<const Vec3> points, std::span<const float> widths,
                 std::span<const Color32> colors, Vec3 eye) {
    mesh = Mesh{};
    if (points.size() < 2) return;
    const float last = static_cast<float>(points.size() - 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 before = points[i > 0 ? i - 1 : i];
        const Vec3 after = points[i + 1 < points.size() ? i + 1 : i];
        const Vec3 along = Normalized(after - before);
        const Vec3 toEye = Normalized(eye - points[i]);
        Vec3 side = Normalized(glm::cross(along, toEye));
        // Catches a path running straight at the eye, where the cross product vanishes.
        if (side == Vec3(0)) side = Axis::Up;
        const Vec3 offset = side * (widths[i] * 0.5f);
        const float u = static_cast<float>(i) / last;
        const std::uint32_t a = mesh.Add(points[i] - offset, toEye, {u, 0});
        mesh.Add(points[i] + offset, toEye, {u, 1});
        mesh.Colors.push_back(colors[i]);
        mesh.Colors.push_back(colors[i]);
        // At i = 1, `a` is 2 and the quad is 0, 2, 3, 1.
        if (i > 0) mesh.AddQuad(a - 2, a, a + 1, a - 1);
    }
}

}  // namespace Engine
