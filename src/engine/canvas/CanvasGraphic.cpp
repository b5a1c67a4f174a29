/*
 * Lists a graphic's own fields after its rectangle's, and builds a quad of one tint.
 */
#include "engine/canvas/CanvasGraphic.h"

#include "engine/assets/Assets.h"

namespace Engine {

void CanvasGraphic::Describe(Fields<CanvasGraphic>& fields) {
    fields.Include<CanvasRect>()("Color", &CanvasGraphic::_color)("TakesPresses", &CanvasGraphic::TakesPresses)(
        "Material", &CanvasGraphic::Material);
}

// `uv` counts down from the texture's top, so the bottom corners take `uv.Max.y`.
CanvasQuad CanvasGraphic::Quad(const Rect& rect, const Rect& uv, Color tint) {
    return {{rect.Min, Vec2(rect.Min.x, rect.Max.y), rect.Max, Vec2(rect.Max.x, rect.Min.y)},
            {Vec2(uv.Min.x, uv.Max.y), uv.Min, Vec2(uv.Max.x, uv.Min.y), uv.Max},
            {tint, tint, tint, tint}};
}

}  // namespace Engine
