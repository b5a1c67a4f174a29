#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace Engine {

/// A flat strip through world points that turns to face `eye`, `widths[i]` wide at point i and tinted by
/// `colors[i]`; uv runs 0..1 along it and across it.
void BuildRibbon(Mesh& mesh, std::span<const Vec3> points, std::span<const float> widths,
                 std::span<const Color32> colors, Vec3 eye);

}  // namespace Engine
