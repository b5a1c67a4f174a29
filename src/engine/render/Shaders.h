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
/// The kept depth as distances over the far distance, packed into red, green and blue, for reading back.
extern const std::string_view DepthReaderFragment;
extern const std::string_view SkyFragment;
extern const std::string_view SmoothingFragment;
/// A quad of positions 0..1 under `uProjection`, with texture coordinates.
extern const std::string_view BlitVertex;
/// The image, tinted; texture coordinates count from its bottom row.
extern const std::string_view BlitFragment;
extern const std::string_view CanvasVertex;
extern const std::string_view CanvasFragment;

}  // namespace Engine::Shaders
