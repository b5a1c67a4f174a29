#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class CanvasRect;

ENGINE_ENUM(CanvasAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Where a box of `size` goes inside `area` when aligned so; both in the same space, y up.
Vec2 AlignedMin(const Rect& area, Vec2 size, CanvasAlign align);

/// Places the active child rectangles of its object, in sibling order, before each frame is drawn and before
/// each hit test. It drives the children's anchors, to the top left of their parent, and their positions.
class LayoutGroup : public Component {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    Vec4 Padding{0};  ///< Left, right, top, bottom, in canvas units.
    CanvasAlign Alignment = CanvasAlign::TopLeft;
    /// Sizes its own rectangle to what it holds, along each axis.
    bool FitWidth = false;
    bool FitHeight = false;

    /// The size that the children need, padding included.
    virtual Vec2 ContentSize() const = 0;
    void FitSize();
    virtual void Arrange() = 0;

protected:
    std::vector<CanvasRect*> Items() const;
    /// Its rectangle less the padding, in its own space.
    Rect Inner() const;
    /// Puts a child's rectangle at `min`, a point of this object's space, with `size`.
    void Put(CanvasRect& item, Vec2 min, Vec2 size) const;
};

/// One line of children, across or down, `Spacing` apart.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayout>& fields);

    float Spacing = 0;
    /// Makes every child as wide (in a column) or as tall (in a row) as the inside.
    bool StretchAcross = false;

    Vec2 ContentSize() const override;
    void Arrange() override;

protected:
    explicit LinearLayout(bool isVertical) : _isVertical(isVertical) {}

private:
    bool _isVertical;
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(false) {}
    static void Describe(Fields<RowLayout>& fields) { fields.Include<LinearLayout>(); }
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(true) {}
    static void Describe(Fields<ColumnLayout>& fields) { fields.Include<LinearLayout>(); }
};

/// Cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 CellSize{100};
    Vec2 Spacing{0};
    int Columns = 0;  ///< 0 fits as many as the width takes.

    int ColumnCount() const;
    Vec2 ContentSize() const override;
    void Arrange() override;
};

/// Puts its children on another rectangle, wherever a layout, the screen or code has put that one: each child's
/// pivot on `Point` of the target or, with `FitTarget`, each child over the whole target and `Margin` beyond it
/// all round. What points at a button (a hint, a ring) so stays on it. Place it after the target's own layouts,
/// which arrange first. Without an active target it leaves its children where they are.
class PinLayout final : public LayoutGroup {
public:
    static void Describe(Fields<PinLayout>& fields);

    Ref<CanvasRect> Target;
    Vec2 Point{0.5f};  ///< A fraction of the target's rectangle, from its bottom left.
    bool FitTarget = false;
    float Margin = 0;  ///< Canvas units.

    Vec2 ContentSize() const override;
    void Arrange() override;
};

}  // namespace Engine
