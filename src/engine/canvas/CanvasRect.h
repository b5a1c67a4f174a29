#pragma once

#include <array>
#include <optional>

#include "engine/assets/Fields.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;

/// A rectangle inside its parent's, in canvas units. Its anchors are fractions of the parent's rectangle; the
/// pivot, a fraction of its own, is where its object sits, so its transform always holds its world position.
/// Placement is worked out as soon as a value changes, so sizes and positions never wait for a frame.
class CanvasRect : public Component {
public:
    static void Describe(Fields<CanvasRect>& fields);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// The size beyond what the anchors span.
    Vec2 SizeDelta() const { return _sizeDelta; }
    /// From the anchors' reference point to the pivot. Moving its object moves this too.
    Vec2 AnchoredPosition() const;
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 size);
    void SetSizeDeltaX(float x) { SetSizeDelta({x, _sizeDelta.y}); }
    void SetSizeDeltaY(float y) { SetSizeDelta({_sizeDelta.x, y}); }
    void SetAnchoredPosition(Vec2 position);
    /// Sets the size, whatever the anchors span.
    void SetSize(Vec2 size);

    /// Its rectangle in its own space, the pivot at the origin.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// World points of the corners: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The box around its corners on the screen, in pixels from the bottom left.
    Rect ScreenRect() const;
    /// Where a screen point falls in its own space; false when it falls nowhere on its plane.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    /// A world point of its plane at a fraction of its rectangle.
    Vec3 WorldPointAt(Vec2 fraction) const;

    /// The canvas that it belongs to, itself included; null outside any.
    Canvas* OwningCanvas() const;
    /// Places it and everything below it in its parent's rectangle again.
    void Refresh();

private:
    friend class Canvas;

    void WhenCreated() override { Refresh(); }
    /// The parent's rectangle in the parent's space; a rectangle without a parent one is a root.
    bool ParentRect(Rect& rect) const;
    void Place();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
    Vec2 _anchoredPosition{0};
    /// Where it was last placed, in its parent's space, so that a move of its object by other code is kept.
    std::optional<Vec2> _placedAt;
};

}  // namespace Engine
