#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

class Texture;

/// A corner of a quad, in screen pixels from the bottom left.
struct CanvasVertex {
    Vec2 Position;
    Vec2 Uv;  ///< 0..1 across the texture, from its top left.
    Color32 Tint;
};

/// How a run of triangles is shaded.
enum class CanvasShade : std::uint8_t {
    Image,  ///< The texture times the tint; a null texture is plain white.
    Text,   ///< The texture's alpha is a distance field: 0.5 is the glyph's edge.
};

/// One run of triangles that shares a texture, a shade and a clip.
struct CanvasDraw {
    std::shared_ptr<const Texture> Image;
    CanvasShade Shade = CanvasShade::Image;
    Rect Clip;  ///< Screen pixels outside it are not drawn.
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    float Softness = 0.05f;  ///< Text: the width of the edge's blend, in distance-field units.
    float OutlineWidth = 0;  ///< Text: how far out the outline reaches, in distance-field units (0 for none).
    Color OutlineColor = Color::Black();
    float Saturation = 1;  ///< 0 draws in greys.
};

/// What one canvas wants drawn, back to front. The canvas side fills it once a frame; the drawing side only reads.
struct CanvasMesh {
    std::vector<CanvasVertex> Vertices;
    std::vector<std::uint32_t> Indices;  ///< Triangles.
    std::vector<CanvasDraw> Draws;
    int SortOrder = 0;  ///< Canvases draw over the cameras in rising order.
};

}  // namespace Engine
