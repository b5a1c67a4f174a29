#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/canvas/CanvasMesh.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/Material.h"

namespace Engine {

class CanvasGraphic;

/// One quad before it reaches the screen, in the graphic's own space.
struct CanvasQuad {
    std::array<Vec2, 4> Corners;  ///< Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> Uvs;
    std::array<Color, 4> Tints;
};

/// A run of quads that share a look, as a graphic and its effects build it.
struct CanvasBatch {
    std::shared_ptr<const Texture> Image;
    CanvasShade Shade = CanvasShade::Image;
    float Softness = 0.05f;
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();
    float Saturation = 1;
    /// Reveals only this part of the graphic's own rectangle, as fractions; the whole of it by default.
    Rect Reveal{{0, 0}, {1, 1}};
    bool ClipToRect = false;  ///< Clips it to the graphic's rectangle, for what an effect draws over it.
    std::vector<CanvasQuad> Quads;
};

/// A change to what a graphic draws: a shadow, an outline, a glint. It sits on the graphic's object and runs in
/// component order, after the graphic has built its batches.
class CanvasEffect : public Component {
public:
    /// `batches` holds the graphic's batches; an effect may change them or add more, in drawing order.
    virtual void Modify(std::vector<CanvasBatch>& batches, CanvasGraphic& graphic) = 0;
};

/// A rectangle that draws and can take presses. Its colour is multiplied by the alpha of the groups above it.
class CanvasGraphic : public CanvasRect {
public:
    static void Describe(Fields<CanvasGraphic>& fields);

    Color Tint() const { return _color; }
    void SetTint(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    /// Whether a press on it stops there; a label or a decoration does not take them.
    bool TakesPresses = true;
    /// Null draws it plainly. Of its properties the canvas reads "_Saturation": 1 full colour, 0 grey.
    std::shared_ptr<Engine::Material> Material;

    /// Whether a point of its own space is on it; its rectangle unless a graphic says otherwise.
    virtual bool IsHitAt(Vec2 local) const { return Contains(LocalRect(), local); }
    /// Adds what it draws, in its own space, with its colour and the alpha of its groups applied.
    virtual void Build(std::vector<CanvasBatch>& batches, Color tint) = 0;

    static bool Contains(const Rect& rect, Vec2 point) {
        return point.x >= rect.Min.x && point.x <= rect.Max.x && point.y >= rect.Min.y && point.y <= rect.Max.y;
    }
    static CanvasQuad Quad(const Rect& rect, const Rect& uv, Color tint);

protected:
    Color _color = Color::White();
};

}  // namespace Engine
