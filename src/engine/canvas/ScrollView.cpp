/*
 * Moves a content rectangle within a viewport by dragging, by gliding on after a release and by
 * springing back from past an end. The start of a drag records where the pointer and the content
 * were, and later drag events place the content from those two points. EveryFrame meanwhile
 * measures the speed of that movement and, once the drag is over, carries on from it. The limits
 * come from Overshoot, which compares the content's box with the view in the viewport's space, for
 * a shift that need not have been applied yet.
 */
#include "engine/canvas/ScrollView.h"

#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Pulling past an end moves the content less the further it goes, never by more than the view's size.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // The limit is approached but not reached: in a view of 100, a pull of 100 shows as about 35.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    // Keeps the division below defined when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * delta;
    // Approximates e to the power of -x. It does not exceed 1 for a positive step, so a long frame
    // cannot make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * delta;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields("Content", &ScrollView::Content)("Viewport", &ScrollView::Viewport)("Horizontal", &ScrollView::Horizontal)(
        "Vertical", &ScrollView::Vertical)("Movement", &ScrollView::Movement)("Elasticity", &ScrollView::Elasticity)(
        "Inertia", &ScrollView::Inertia)("DecelerationRate", &ScrollView::DecelerationRate);
}

CanvasRect& ScrollView::TheViewport() const { return Viewport ? *Viewport : Get<CanvasRect>(); }

// Content must be set before this is called, here or through Overshoot and the normalized
// position.
Rect ScrollView::ContentBox() const {
    const CanvasRect& view = TheViewport();
    Rect box{Vec2(1e30f), Vec2(-1e30f)};
    for (const Vec3& corner : Content->WorldCorners()) {
        const Vec2 local(view.Self().InverseTransformPoint(corner));
        box.Min = glm::min(box.Min, local);
        box.Max = glm::max(box.Max, local);
    }
    return box;
}

// The result is what to subtract from the position to bring the content back to its limit. With a
// view from 0 to 100 and content from 20 to 220, it is 20. An axis that does not scroll gives 0.
Vec2 ScrollView::Overshoot(Vec2 shift) const {
    const Rect view = TheViewport().LocalRect();
    Rect content = ContentBox();
    content.Min += shift;
    content.Max += shift;
    Vec2 over(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (content.Size()[axis] <= view.Size()[axis]) {
            // Content shorter than the view rests at the top, or at the left.
            over[axis] = axis == 1 ? content.Max.y - view.Max.y : content.Min.x - view.Min.x;
        } else if (content.Min[axis] > view.Min[axis]) {
            over[axis] = content.Min[axis] - view.Min[axis];
        } else if (content.Max[axis] < view.Max[axis]) {
            over[axis] = content.Max[axis] - view.Max[axis];
        }
    }
    return over * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = TheViewport().LocalRect();
    const Rect content = ContentBox();
    Vec2 position(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.Size()[axis] - view.Size()[axis];
        // 0 puts the left or bottom edges together and 1 the right or top ones. For a view from 0
        // to 100 and content from -50 to 250, it is 50 / 200 = 0.25.
        position[axis] = room > 0 ? (view.Min[axis] - content.Min[axis]) / room : 0;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect view = TheViewport().LocalRect();
    const Rect content = ContentBox();
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.Size()[axis] - view.Size()[axis];
        if (room > 0) shift[axis] = (view.Min[axis] - position[axis] * room) - content.Min[axis];
    }
    Content->SetAnchoredPosition(Content->AnchoredPosition() + shift * Axes());
    // Stops any glide, which would otherwise carry the content away from the place just set.
    _velocity = {};
}

bool ScrollView::PointerInViewport(Vec2 screen, Vec2& local) const {
    return TheViewport().ScreenToLocal(screen, local);
}

void ScrollView::OnPointerDown(const CanvasPointer&) { _velocity = {}; }

void ScrollView::OnBeginDrag(const CanvasPointer& pointer) {
    // The conversion also fills in _pointerStart, from which OnDrag measures.
    if (!Content || !PointerInViewport(pointer.Position, _pointerStart)) return;
    _contentStart = Content->AnchoredPosition();
    _lastPosition = _contentStart;
    _velocity = {};
    _isDragging = true;
}

void ScrollView::OnDrag(const CanvasPointer& pointer) {
    Vec2 local;
    if (!_isDragging || !Content || !PointerInViewport(pointer.Position, local)) return;
    // Counted from the start of the drag rather than the last event, so the resistance past an end
    // does not build up from one event to the next.
    Vec2 position = _contentStart + (local - _pointerStart) * Axes();
    // The content has not moved yet, so the overshoot is asked for at the new position's distance
    // from the present one.
    const Vec2 over = Overshoot(position - Content->AnchoredPosition());
    if (Movement == ScrollMovement::Elastic) {
        const Vec2 view = TheViewport().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (over[axis] != 0) position[axis] += RubberBand(over[axis], view[axis]) - over[axis];
        }
    } else if (Movement == ScrollMovement::Clamped) {
        position -= over;
    }
    Content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const CanvasPointer&) { _isDragging = false; }

void ScrollView::EveryFrame() {
    if (!Content) return;
    const float delta = Time().UnscaledDelta();
    if (delta <= 0) return;
    Vec2 position = Content->AnchoredPosition();
    // During a drag the events place the content and only the speed is updated here. A frame of
    // 0.02 s blends in a fifth of the newest speed; one of 0.1 s or more replaces it.
    if (_isDragging) {
        // The glide after a release takes the speed of the last moments of the drag.
        _velocity = glm::mix(_velocity, (position - _lastPosition) / delta, std::min(delta * 10, 1.0f));
        _lastPosition = position;
        return;
    }
    const Vec2 over = Overshoot();
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes()[axis] == 0) continue;
        // The spring works even without Inertia, and takes over the glide's speed when that runs
        // past an end.
        if (Movement == ScrollMovement::Elastic && over[axis] != 0) {
            position[axis] =
                SmoothDamp(position[axis], position[axis] - over[axis], _velocity[axis], Elasticity, delta);
            if (std::abs(Overshoot(position - Content->AnchoredPosition())[axis]) < 0.01f) _velocity[axis] = 0;
        } else if (Inertia) {
            // The rate is the share of speed left after a second, whatever the frame rate: at 0.5,
            // a speed of 1000 falls to 500. Below 1 unit a second the glide stops.
            _velocity[axis] *= std::pow(DecelerationRate, delta);
            if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
            position[axis] += _velocity[axis] * delta;
        } else {
            _velocity[axis] = 0;
        }
    }
    if (Movement == ScrollMovement::Clamped) position -= Overshoot(position - Content->AnchoredPosition());
    if (position != Content->AnchoredPosition()) Content->SetAnchoredPosition(position);
}

}  // namespace Engine
