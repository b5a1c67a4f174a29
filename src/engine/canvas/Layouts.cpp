/*
 * Works out where the children of a canvas object go and writes the result to their rectangles.
 * Each Arrange finds a corner and a size in the parent's own space, y up, and hands them to Put,
 * which turns them into anchors, size delta and anchored position. Rows, columns and grids measure
 * their items through ContentSize, align that block inside the padding and step through the items,
 * while the pin layout takes its place from another rectangle.
 */
#include "engine/canvas/Layouts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/CanvasRect.h"
#include "engine/scene/Object.h"

namespace Engine {

Vec2 AlignedMin(const Rect& area, Vec2 size, CanvasAlign align) {
    const int index = static_cast<int>(align);
    // Relies on the enum running row by row from the top left, three to a row. Right is 5, so
    // column 2 and row 1 give the fraction (1, 0.5): all the spare width and half the spare
    // height.
    const Vec2 fraction(static_cast<float>(index % 3) * 0.5f, 1 - static_cast<float>(index / 3) * 0.5f);
    return area.Min + (area.Size() - size) * fraction;
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields("Padding", &LayoutGroup::Padding)("Alignment", &LayoutGroup::Alignment)("FitWidth", &LayoutGroup::FitWidth)(
        "FitHeight", &LayoutGroup::FitHeight);
}

std::vector<CanvasRect*> LayoutGroup::Items() const {
    std::vector<CanvasRect*> items;
    for (const Object* child : Self().Children()) {
        CanvasRect* rect = child->Find<CanvasRect>();
        // Only the child's own active flag counts; an inactive child takes no room and no spacing.
        if (rect && child->IsActiveSelf()) items.push_back(rect);
    }
    return items;
}

Rect LayoutGroup::Inner() const {
    const Rect rect = Get<CanvasRect>().LocalRect();
    return {{rect.Min.x + Padding.x, rect.Min.y + Padding.w}, {rect.Max.x - Padding.y, rect.Max.y - Padding.z}};
}

void LayoutGroup::FitSize() {
    if (!FitWidth && !FitHeight) return;
    CanvasRect& rect = Get<CanvasRect>();
    const Vec2 content = ContentSize();
    const Vec2 size = rect.Size();
    rect.SetSize({FitWidth ? content.x : size.x, FitHeight ? content.y : size.y});
}

// Both anchors go to the parent's top left, so the whole size can be given as the size delta and
// the position is the pivot's offset from that corner. For a top left of (0, 0), a min of (10,
// -40), a size of (100, 30) and a centred pivot, it is (60, -25).
void LayoutGroup::Put(CanvasRect& item, Vec2 min, Vec2 size) const {
    const Rect parent = Get<CanvasRect>().LocalRect();
    const Vec2 topLeft(parent.Min.x, parent.Max.y);
    const Vec2 pivot = min + size * item.Pivot();
    if (item.AnchorMin() != Vec2(0, 1) || item.AnchorMax() != Vec2(0, 1)) item.SetAnchors({0, 1}, {0, 1});
    if (item.SizeDelta() != size) item.SetSizeDelta(size);
    item.SetAnchoredPosition(pivot - topLeft);
}

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
    fields.Include<LayoutGroup>()("Spacing", &LinearLayout::Spacing)("StretchAcross", &LinearLayout::StretchAcross);
}

Vec2 LinearLayout::ContentSize() const {
    const int along = _isVertical ? 1 : 0;
    Vec2 size(0);
    const std::vector<CanvasRect*> items = Items();
    for (const CanvasRect* item : items) {
        const Vec2 own = item->Size();
        size[along] += own[along];
        size[1 - along] = std::max(size[1 - along], own[1 - along]);
    }
    // There is one gap fewer than items: three items of 50 with a spacing of 10 take 170. The
    // check keeps the unsigned subtraction from wrapping when there are none.
    if (!items.empty()) size[along] += Spacing * static_cast<float>(items.size() - 1);
    return size + Vec2(Padding.x + Padding.y, Padding.z + Padding.w);
}

void LinearLayout::Arrange() {
    const int along = _isVertical ? 1 : 0;
    const Rect inner = Inner();
    const Vec2 content = ContentSize() - Vec2(Padding.x + Padding.y, Padding.z + Padding.w);
    Vec2 block = content;
    // Across the line the block fills the inside, which leaves that half of the alignment to be
    // applied to each item below.
    block[1 - along] = inner.Size()[1 - along];
    const Vec2 blockMin = AlignedMin(inner, block, Alignment);
    // Rows run left to right and columns top to bottom.
    float cursor = _isVertical ? blockMin.y + block.y : blockMin.x;
    for (CanvasRect* item : Items()) {
        Vec2 size = item->Size();
        if (StretchAcross) size[1 - along] = inner.Size()[1 - along];
        Vec2 min;
        if (_isVertical) {
            // A min is the bottom edge, so a column steps down by the item's height before placing
            // it, whereas a row places first and then steps.
            cursor -= size.y;
            min = {AlignedMin({{inner.Min.x, cursor}, {inner.Max.x, cursor + size.y}}, size, Alignment).x, cursor};
            cursor -= Spacing;
        } else {
            min = {cursor, AlignedMin({{cursor, inner.Min.y}, {cursor + size.x, inner.Max.y}}, size, Alignment).y};
            cursor += size.x + Spacing;
        }
        Put(*item, min, size);
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Include<LayoutGroup>()("CellSize", &GridLayout::CellSize)("Spacing", &GridLayout::Spacing)(
        "Columns", &GridLayout::Columns);
}

int GridLayout::ColumnCount() const {
    if (Columns > 0) return Columns;
    const float width = Inner().Size().x;
    // Each column but the last is followed by a gap, so one spacing is added to the width: 320
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. A width too small for one cell still
    // gets a column.
    return std::max(1, static_cast<int>(std::floor((width + Spacing.x) / (CellSize.x + Spacing.x))));
}

Vec2 GridLayout::ContentSize() const {
    const int count = static_cast<int>(Items().size());
    // A row that is not full counts only its items, so that alignment moves the cells really used.
    // Rows round up: 7 items in 3 columns need 9 / 3 = 3.
    const int columns = std::min(ColumnCount(), std::max(count, 1));
    const int rows = (count + ColumnCount() - 1) / ColumnCount();
    const Vec2 cells(static_cast<float>(columns), static_cast<float>(rows));
    const Vec2 size = glm::max(cells * CellSize + glm::max(cells - 1.0f, 0.0f) * Spacing, Vec2(0));
    return size + Vec2(Padding.x + Padding.y, Padding.z + Padding.w);
}

void GridLayout::Arrange() {
    const int columns = ColumnCount();
    const Vec2 block = ContentSize() - Vec2(Padding.x + Padding.y, Padding.z + Padding.w);
    const Vec2 blockMin = AlignedMin(Inner(), block, Alignment);
    int index = 0;
    for (CanvasRect* item : Items()) {
        // Rows count from 1 because the min is the cell's bottom edge. With 3 columns, index 4 is
        // cell (1, 2), whose bottom lies two cells and one gap below the block's top.
        const Vec2 cell(static_cast<float>(index % columns), static_cast<float>(index / columns + 1));
        const Vec2 min(blockMin.x + cell.x * (CellSize.x + Spacing.x),
                       blockMin.y + block.y - cell.y * CellSize.y - (cell.y - 1) * Spacing.y);
        Put(*item, min, CellSize);
        ++index;
    }
}

void PinLayout::Describe(Fields<PinLayout>& fields) {
    fields.Include<LayoutGroup>()("Target", &PinLayout::Target)("Point", &PinLayout::Point)(
        "FitTarget", &PinLayout::FitTarget)("Margin", &PinLayout::Margin);
}

// Reports its present size, so FitSize leaves the rectangle as it is.
Vec2 PinLayout::ContentSize() const { return Get<CanvasRect>().Size(); }

void PinLayout::Arrange() {
    const CanvasRect* target = Target.Get();
    if (!target || !target->Self().IsActive()) return;
    // The target's box in this object's space, so that its scale counts.
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // The box starts inside out so that the first corner sets both ends. A rotated target gets the
    // upright box around its corners.
    for (const Vec3& corner : target->WorldCorners()) {
        const Vec2 local(Self().InverseTransformPoint(corner));
        box.Min = glm::min(box.Min, local);
        box.Max = glm::max(box.Max, local);
    }
    const Vec2 point = box.Min + box.Size() * Point;
    for (CanvasRect* item : Items()) {
        if (FitTarget) {
            Put(*item, box.Min - Vec2(Margin), box.Size() + Vec2(2 * Margin));
        } else {
            const Vec2 size = item->Size();
            Put(*item, point - size * item->Pivot(), size);
        }
    }
}

}  // namespace Engine
