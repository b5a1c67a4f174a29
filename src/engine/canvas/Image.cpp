/*
 * Turns images and cut-out overlays into textured quads inside their own rectangles. An image
 * picks its sprite, fits the rectangle to its aspect if asked, and then builds one plain quad, a
 * nine-part grid, or a bar or fan that shows a share of it. A cut-out covers its rectangle except
 * for a hole round another object, and uses the same hole for drawing and for hit tests. Positions
 * run upwards while texture rows run downwards, so the helpers flip v throughout.
 */
#include "engine/canvas/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Texture coordinates of a point of the rectangle: u across, v down from the top.
Vec2 UvAt(const Rect& rect, Vec2 point) {
    // The floor on the size avoids a division by zero for a flat rectangle.
    const Vec2 fraction = (point - rect.Min) / glm::max(rect.Size(), Vec2(1e-6f));
    return {fraction.x, 1 - fraction.y};
}

Rect UvOf(const Rect& rect, const Rect& part) {
    const Vec2 a = UvAt(rect, part.Min);
    const Vec2 b = UvAt(rect, part.Max);
    // The part's lower edge has the larger v, so the two are swapped: the bottom half of a
    // rectangle gives v from 0.5 to 1.
    return {{a.x, b.y}, {b.x, a.y}};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Include<CanvasGraphic>()("Sprite", &Image::_spriteAddress)("Kind", &Image::Kind)("Slice", &Image::Slice)(
        "SliceScale", &Image::SliceScale)("Fill", &Image::Fill)("FillOrigin", &Image::FillOrigin)(
        "FillAmount", &Image::FillAmount)("FillClockwise", &Image::FillClockwise)("PreserveAspect",
                                                                                  &Image::PreserveAspect);
}

std::shared_ptr<const Texture> Image::Sprite() const {
    // Loaded on first use and kept; while a load yields null, each call tries again.
    if (!_sprite && _spriteAddress) _sprite = _spriteAddress.Load();
    return _sprite;
}

void Image::SetSprite(std::shared_ptr<const Texture> texture) {
    // Without clearing the address, setting a null texture would bring the old sprite back at the
    // next Sprite call.
    _spriteAddress = {};
    _sprite = std::move(texture);
}

void Image::Build(std::vector<CanvasBatch>& batches, Color tint) {
    CanvasBatch& batch = batches.emplace_back();
    batch.Image = Sprite();
    Rect rect = LocalRect();
    if (PreserveAspect && batch.Image && batch.Image->Height() > 0 && rect.Size().y > 0) {
        const float aspect = static_cast<float>(batch.Image->Width()) / static_cast<float>(batch.Image->Height());
        const Vec2 size = rect.Size();
        // The side that is too long gives way: a 200 by 100 texture in a 100 by 100 rectangle
        // becomes 100 by 50, centred.
        const Vec2 fitted = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
        rect = {rect.Center() - fitted * 0.5f, rect.Center() + fitted * 0.5f};
    }
    // A sliced image without a texture has no size to slice by, so it falls through to the plain
    // quad.
    if (Kind == ImageKind::Sliced && batch.Image) {
        BuildSliced(batch, rect, tint);
    } else if (Kind == ImageKind::Filled) {
        BuildFilled(batch, rect, tint);
    } else {
        batch.Quads.push_back(Quad(rect, {{0, 0}, {1, 1}}, tint));
    }
}

void Image::BuildSliced(CanvasBatch& batch, const Rect& rect, Color tint) const {
    const Vec2 texture(static_cast<float>(batch.Image->Width()), static_cast<float>(batch.Image->Height()));
    Vec4 border = Slice * SliceScale;  // left, bottom, right, top
    // Borders that do not fit shrink together, so that the corners stay round.
    const Vec2 need(border.x + border.z, border.y + border.w);
    // Borders of 10 and 10 in a width of 15 need 20, so both are scaled by 0.75 to 7.5 and the
    // middle column vanishes.
    const Vec2 shrink = glm::min(Vec2(1), rect.Size() / glm::max(need, Vec2(1e-6f)));
    border *= Vec4(shrink.x, shrink.y, shrink.x, shrink.y);
    const float xs[] = {rect.Min.x, rect.Min.x + border.x, rect.Max.x - border.z, rect.Max.x};
    const float ys[] = {rect.Min.y, rect.Min.y + border.y, rect.Max.y - border.w, rect.Max.y};
    // The texture cuts use the unscaled slice, in texture pixels, so SliceScale changes the drawn
    // border but not the part of the texture it shows.
    const float us[] = {0, Slice.x / texture.x, 1 - Slice.z / texture.x, 1};
    const float vs[] = {1, 1 - Slice.y / texture.y, Slice.w / texture.y, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // Drops columns and rows that the borders have squeezed to nothing.
            if (part.Size().x <= 0 || part.Size().y <= 0) continue;
            const Rect uv{{us[column], vs[row + 1]}, {us[column + 1], vs[row]}};
            batch.Quads.push_back(Quad(part, uv, tint));
        }
    }
}

void Image::BuildFilled(CanvasBatch& batch, const Rect& rect, Color tint) const {
    const float amount = std::clamp(FillAmount, 0.0f, 1.0f);
    // The batch stays in the list, without quads.
    if (amount <= 0) return;
    if (Fill == FillMethod::Radial180 || Fill == FillMethod::Radial360) return BuildRadial(batch, rect, tint);
    const int axis = Fill == FillMethod::Vertical ? 1 : 0;
    Rect part = rect;
    // Origin 0 fills from the left or bottom, any other value from the right or top. At 0.25, a
    // bar from 0 to 200 covers 0 to 50 and shows the first quarter of the texture, cropped and not
    // squeezed.
    if (FillOrigin == 0) {
        part.Max[axis] = rect.Min[axis] + rect.Size()[axis] * amount;
    } else {
        part.Min[axis] = rect.Max[axis] - rect.Size()[axis] * amount;
    }
    batch.Quads.push_back(Quad(part, UvOf(rect, part), tint));
}

void Image::BuildRadial(CanvasBatch& batch, const Rect& rect, Color tint) const {
    const float amount = std::clamp(FillAmount, 0.0f, 1.0f);
    // Wraps any value into 0..3, negatives too: -1 becomes 3, the right edge.
    const int origin = ((FillOrigin % 4) + 4) % 4;
    // The direction from the middle to each origin edge, in degrees: bottom, left, top, right.
    const float toEdge[] = {270, 180, 90, 0};
    Vec2 centre = rect.Center();
    float start = toEdge[origin];
    float sweep = 360;
    if (Fill == FillMethod::Radial180) {
        // The half disc stands on the origin edge and starts at one end of it.
        const Vec2 edgeMiddle[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = rect.Min + rect.Size() * edgeMiddle[origin];
        // From the bottom edge, clockwise, this is 270 + 180 + 90 = 540, which points left; the
        // sweep of -180 then passes through up and ends at the right.
        start = toEdge[origin] + 180 + (FillClockwise ? 90.0f : -90.0f);
        sweep = 180;
    }
    sweep *= amount * (FillClockwise ? -1.0f : 1.0f);
    // Where a ray from the middle leaves the rectangle.
    const auto boundary = [&rect, centre](float degrees) {
        const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        float reach = 1e9f;
        for (int axis = 0; axis < 2; ++axis) {
            // An axis the ray hardly moves along sets no limit. For a half disc, a rounding error
            // in a ray along its edge could otherwise cut the reach to 0.
            if (std::abs(direction[axis]) < 1e-6f) continue;
            const float limit = direction[axis] > 0 ? rect.Max[axis] : rect.Min[axis];
            reach = std::min(reach, (limit - centre[axis]) / direction[axis]);
        }
        return centre + direction * std::max(reach, 0.0f);
    };
    // One slice for each 6 degrees or part of them: a full circle takes 60, a sweep of 3.6 degrees
    // takes one.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 6)));
    const Vec2 centreUv = UvAt(rect, centre);
    for (int i = 0; i < steps; ++i) {
        const Vec2 a = boundary(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        const Vec2 b = boundary(start + sweep * static_cast<float>(i + 1) / static_cast<float>(steps));
        // Each slice is a triangle written as a quad, with its last corner repeated.
        batch.Quads.push_back(
            {{centre, a, b, b}, {centreUv, UvAt(rect, a), UvAt(rect, b), UvAt(rect, b)}, {tint, tint, tint, tint}});
    }
}

void CutOut::Describe(Fields<CutOut>& fields) {
    fields.Include<CanvasGraphic>()("Target", &CutOut::Target)("Margin", &CutOut::Margin);
}

// Finds the target's box in this object's own space, so the two may sit under different parents.
// Returns false, leaving the hole unset, when the target is missing or inactive.
bool CutOut::Hole(Rect& hole) const {
    const CanvasRect* target = Target.Get();
    if (!target || !target->Self().IsActive()) return false;
    // Starts inside out, so that the first corner sets both ends.
    hole = {Vec2(1e30f), Vec2(-1e30f)};
    for (const Vec3& corner : target->WorldCorners()) {
        const Vec2 local(Self().InverseTransformPoint(corner));
        hole.Min = glm::min(hole.Min, local);
        hole.Max = glm::max(hole.Max, local);
    }
    hole.Min -= Vec2(Margin);
    hole.Max += Vec2(Margin);
    return true;
}

bool CutOut::IsHitAt(Vec2 local) const {
    Rect hole;
    // Hole runs first and the test stops if it fails, so the rectangle is read only once filled
    // in. Without a target the whole area is hit.
    return Contains(LocalRect(), local) && !(Hole(hole) && Contains(hole, local));
}

void CutOut::Build(std::vector<CanvasBatch>& batches, Color tint) {
    CanvasBatch& batch = batches.emplace_back();
    const Rect rect = LocalRect();
    Rect hole;
    if (!Hole(hole)) return batch.Quads.push_back(Quad(rect, {{0, 0}, {1, 1}}, tint));
    // Clamping keeps the strips inside the rectangle; a target wholly outside leaves a hole
    // without area, and the strips then cover everything.
    hole = {glm::clamp(hole.Min, rect.Min, rect.Max), glm::clamp(hole.Max, rect.Min, rect.Max)};
    // Bottom and top strips take the full width, left and right only the hole's height, so nothing
    // overlaps and a see-through tint stays even. A hole of 40..60 both ways in 0..100 leaves 100
    // by 40 twice and 40 by 20 twice.
    const Rect parts[] = {{rect.Min, {rect.Max.x, hole.Min.y}},
                          {{rect.Min.x, hole.Max.y}, rect.Max},
                          {{rect.Min.x, hole.Min.y}, {hole.Min.x, hole.Max.y}},
                          {{hole.Max.x, hole.Min.y}, {rect.Max.x, hole.Max.y}}};
    for (const Rect& part : parts) {
        if (part.Size().x > 0 && part.Size().y > 0) batch.Quads.push_back(Quad(part, UvOf(rect, part), tint));
    }
}

}  // namespace Engine
