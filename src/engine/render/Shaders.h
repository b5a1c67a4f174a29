#pragma once

#include <string_view>

/// The GLSL ES 3.00 sources of the drawing side.
namespace Engine::Shaders {

extern const std::string_view SurfaceVertex;
/// Lit, unlit, water, lava and acid, chosen by `uShading` in the order of `Shading`.
extern const std::string_view SurfaceFragment;
extern const std::string_view DepthVertex;
extern const std::string_view DepthFragment;
/// A triangle over the whole viewport.
extern const std::string_view FullScreenVertex;
extern const std::string_view SkyFragment;
extern const std::string_view SmoothingFragment;
extern const std::string_view CanvasVertex;
extern const std::string_view CanvasFragment;

}  // namespace Engine::Shaders
