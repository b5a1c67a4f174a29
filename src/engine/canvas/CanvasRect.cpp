/*
 * Works out a rectangle's size and place from its anchors, pivot and offsets, and converts between
 * its own space and the screen. Sizes are computed on demand by asking up through the parents,
 * while positions are written into the object's transform by `Place`. Setters that change the
 * shape call `Refresh`, which places the rectangles below again, since theirs depend on it.
 * `_placedAt` remembers the last position written, so that a transform moved from outside counts
 * as a change of the anchored position.
 */
#include "engine/canvas/CanvasRect.h"

#include <cmath>
#include <limits>

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Engine {

void CanvasRect::Describe(Fields<CanvasRect>& fields) {
    fields("AnchorMin", &CanvasRect::_anchorMin)("AnchorMax", &CanvasRect::_anchorMax)("Pivot", &CanvasRect::_pivot)(
        "SizeDelta", &CanvasRect::_sizeDelta)("AnchoredPosition", &CanvasRect::_anchoredPosition);
}

void CanvasRect::SetAnchorMin(Vec2 anchor) {
    _anchorMin = anchor;
    Refresh();
}

void CanvasRect::SetAnchorMax(Vec2 anchor) {
    _anchorMax = anchor;
    Refresh();
}

void CanvasRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void CanvasRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh();
}

void CanvasRect::SetSizeDelta(Vec2 size) {
    _sizeDelta = size;
    Refresh();
}

// Adds how far the transform has moved since it was placed: placed at (100, 50) with an offset of
// (0, 0) and now at (110, 50), it reads (10, 0).
Vec2 CanvasRect::AnchoredPosition() const {
    return _placedAt ? _anchoredPosition + (Vec2(Self().LocalPosition()) - *_placedAt) : _anchoredPosition;
}

void CanvasRect::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    // Forgets the old placement first, or `Place` would add earlier movement of the transform to
    // the new position.
    _placedAt.reset();
    Place();
}

// The inverse of `LocalRect`: with anchors 0 to 1 in a parent 400 wide, a width of 300 stores a
// delta of -100.
void CanvasRect::SetSize(Vec2 size) {
    Rect parent;
    const Vec2 span = ParentRect(parent) ? (_anchorMax - _anchorMin) * parent.Size() : Vec2(0);
    SetSizeDelta(size - span);
}

// Only the direct parent counts. `rect` is left as it was when this returns false.
bool CanvasRect::ParentRect(Rect& rect) const {
    const Object* parent = Self().Parent();
    const CanvasRect* above = parent ? parent->Find<CanvasRect>() : nullptr;
    if (!above) return false;
    rect = above->LocalRect();
    return true;
}

Rect CanvasRect::LocalRect() const {
    Rect parent;
    Vec2 size = _sizeDelta;
    if (ParentRect(parent)) size += (_anchorMax - _anchorMin) * parent.Size();
    // The pivot is the origin of the local space: a width of 200 with a pivot of 0.5 runs from
    // -100 to 100.
    const Vec2 min = -_pivot * size;
    return {min, min + size};
}

void CanvasRect::Place() {
    Rect parent;
    // Without a parent rectangle the transform is left alone, so the position `FitScreen` gives a
    // root stands.
    if (!ParentRect(parent)) return;
    // Takes in outside movement before `_placedAt` is overwritten below, or that movement would be
    // lost.
    _anchoredPosition = AnchoredPosition();
    const Vec2 low = parent.Min + _anchorMin * parent.Size();
    const Vec2 high = parent.Min + _anchorMax * parent.Size();
    // The pivot picks a point between the anchors: in a parent from 0 to 400, anchors of 0.25 and
    // 0.75 give 100 and 300, and a pivot of 0.5 gives 200 before the offset.
    const Vec2 position = low + (high - low) * _pivot + _anchoredPosition;
    const Vec3 local = Self().LocalPosition();
    // Untouched transforms keep their versions, so that what reads them can skip them.
    if (Vec2(local) != position) Self().SetLocalPosition({position, local.z});
    _placedAt = position;
}

void CanvasRect::Refresh() {
    Place();
    for (Object* child : Self().Children()) {
        // A child without a rectangle ends the descent, so rectangles beneath it are not refreshed
        // from here.
        if (CanvasRect* rect = child->Find<CanvasRect>()) rect->Refresh();
    }
}

std::array<Vec3, 4> CanvasRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const Object& self = Self();
    return {self.TransformPoint({rect.Min, 0}), self.TransformPoint({rect.Min.x, rect.Max.y, 0}),
            self.TransformPoint({rect.Max, 0}), self.TransformPoint({rect.Max.x, rect.Min.y, 0})};
}

Vec3 CanvasRect::WorldPointAt(Vec2 fraction) const {
    const Rect rect = LocalRect();
    return Self().TransformPoint({rect.Min + rect.Size() * fraction, 0});
}

namespace {

// Keeps overwriting `root` on the way up, so the topmost canvas decides and not the nearest.
const Camera* WorldCamera(const CanvasRect& rect) {
    const Canvas* root = nullptr;
    for (const Object* object = &rect.Self(); object; object = object->Parent()) {
        if (const Canvas* canvas = object->Find<Canvas>()) root = canvas;
    }
    return root && root->IsInWorld ? Camera::Main() : nullptr;
}

}  // namespace

Rect CanvasRect::ScreenRect() const {
    const Camera* camera = WorldCamera(*this);
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : WorldCorners()) {
        const Vec2 screen = camera ? Vec2(camera->WorldToScreenPoint(corner)) : Vec2(corner);
        box.Min = glm::min(box.Min, screen);
        box.Max = glm::max(box.Max, screen);
    }
    return box;
}

bool CanvasRect::ScreenToLocal(Vec2 screen, Vec2& local) const {
    // A rectangle scaled to nothing, as a closed window is, covers no point.
    const Vec3 scale = Self().LossyScale();
    if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return false;
    const Camera* camera = WorldCamera(*this);
    // On the screen, world units are pixels, so the ray starts at the pixel far behind the canvas
    // and runs straight forward.
    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{{screen, -1e6f}, Axis::Forward};
    const Vec3 normal = Self().Forward();
    const float facing = glm::dot(normal, ray.Direction);
    // A ray along the plane never meets it, and the division below would blow up.
    if (std::abs(facing) < 1e-6f) return false;
    const float along = glm::dot(Self().Position() - ray.Origin, normal) / facing;
    // The plane is behind the camera there. `local` is written only on success.
    if (camera && along < 0) return false;
    local = Vec2(Self().InverseTransformPoint(ray.Origin + ray.Direction * along));
    return true;
}

// The nearest canvas, counting one on this same object, so inside a sub-canvas it is not the root.
Canvas* CanvasRect::OwningCanvas() const {
    for (const Object* object = &Self(); object; object = object->Parent()) {
        if (Canvas* canvas = object->Find<Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace Engine
