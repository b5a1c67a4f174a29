/*
 * Moves a scroll view's content so that a chosen item comes to the view's origin, and computes an
 * element's rectangle on the screen. The snaps compare positions in the scroll view's own space
 * and write the result as the content's anchored position, so `Content` must be set before any of
 * them is called. The instant and the animated vertical snap share one calculation and end at the
 * same y.
 */
#include "common/scene/UIExtensions.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Screen.h"

namespace CodeBase {

namespace RectTransformExtensions {

void SetSizeDeltaX(Engine::CanvasRect& rect, float value) { rect.SetSizeDeltaX(value); }
void SetSizeDeltaY(Engine::CanvasRect& rect, float value) { rect.SetSizeDeltaY(value); }

}  // namespace RectTransformExtensions

namespace UIExtensions {

namespace {

// `std::clamp` is undefined when its low end is above its high end, which a negative limit would
// cause here.
float Limit(float v, float limit) {
    if (v < -limit) return -limit;
    if (v > limit) return limit;
    return v;
}

Vec3 Local(const Engine::ScrollView& scrollView, const Object& object) {
    return scrollView.Self().InverseTransformPoint(object.Position());
}

/// The content's anchored y that brings the target to the middle. The reach is measured from the content's
/// middle, whatever its pivot and anchors, so that a list hung from the top snaps as one centred on the view does.
float VerticalSnap(const Engine::ScrollView& scrollView, const Object& target) {
    const Engine::CanvasRect& content = *scrollView.Content;
    const float middle = scrollView.Self().InverseTransformPoint(content.WorldPointAt({0.5f, 0.5f})).y;
    // This is where the content's middle must go for the target to reach y = 0, before limiting.
    const float y = middle - Local(scrollView, target).y;
    // The anchored position moves by as much as the middle does. For content 1000 high in a
    // viewport of 400, the reach is 300. With anchored y 0, the middle at -300 and the target at
    // -400, y is 100 and the result 0 + 300 + 100 = 400, which lifts the target to 0.
    return content.AnchoredPosition().y - middle +
           Limit(y, content.Height() / 2 - scrollView.TheViewport().Height() / 2);
}

}  // namespace

void SnapVerticallyNow(Engine::ScrollView& scrollView, const Object& target) {
    scrollView.Content->SetAnchoredPosition({0, VerticalSnap(scrollView, target)});
}

Tween SnapVerticallyAnimated(Engine::ScrollView& scrollView, const Object& target, float duration,
                             Engine::Ease easing) {
    // The goal is worked out once, so a target that moves within the content during the tween is
    // not followed.
    const float y = VerticalSnap(scrollView, target);
    // The id set below is what this finds. Without it, two snaps in quick succession would both
    // write y.
    Engine::Tweener::Kill(scrollView);
    Engine::CanvasRect& content = *scrollView.Content;
    return content.Tweens()
        .Property(
            content, [](Engine::CanvasRect& rect) { return rect.AnchoredPosition().y; },
            [](Engine::CanvasRect& rect, float value) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, value}); },
            y, duration)
        .SetEase(easing)
        .SetId(scrollView);
}

void SnapHorizontallyNow(Engine::ScrollView& scrollView, const Engine::CanvasRect& target) {
    Engine::CanvasRect& content = *scrollView.Content;
    // Content and target scroll together, so this difference does not depend on the current scroll
    // position. It runs between their own positions, not from the content's middle as the vertical
    // snap does.
    const float x = Local(scrollView, content.Self()).x - Local(scrollView, target.Self()).x;
    content.SetAnchoredPosition({Limit(x, content.SizeDelta().x / 2), 0});
}

void SnapNow(Engine::ScrollView& scrollView, const Engine::CanvasRect& target) {
    Engine::CanvasRect& content = *scrollView.Content;
    const Vec3 offset = Local(scrollView, content.Self()) - Local(scrollView, target.Self());
    content.SetAnchoredPosition({offset.x, offset.y});
}

Engine::Rect GetScreenSpaceRect(const Engine::CanvasRect& rect) {
    const Vec3 scale = rect.Self().LossyScale();
    const Vec3 position = rect.Self().Position();
    const float width = rect.Width() * scale.x;
    const float height = rect.Height() * scale.y;
    const float screenHeight = static_cast<float>(Engine::World::Current().Services().Resolve<Engine::Screen>().Height);
    // World positions are taken as pixels counted from the bottom, and rotation is ignored. On a
    // screen 1000 high, a 200 × 100 element at (200, 300) with a centred pivot gets Min (100, 1000
    // - 300 - 50) = (100, 650).
    const Vec2 min(position.x - width * rect.Pivot().x, screenHeight - position.y - height * (1 - rect.Pivot().y));
    return {min, min + Vec2(width, height)};
}

}  // namespace UIExtensions

}  // namespace CodeBase
