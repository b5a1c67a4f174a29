#pragma once

#include "common/Basics.h"
#include "engine/tween/Ease.h"

namespace Engine {
class CanvasRect;
class ScrollView;
}  // namespace Engine

namespace CodeBase::RectTransformExtensions {

void SetSizeDeltaX(Engine::CanvasRect& rect, float value);
void SetSizeDeltaY(Engine::CanvasRect& rect, float value);

}  // namespace CodeBase::RectTransformExtensions

/// Scrolling a view to an item, and where UI elements sit on the screen. Positions are in the scroll view's own
/// space. A limit L clamps to −L..L, checking the low end first, so content shorter than its viewport, whose L is
/// negative, ends at one end or the other. A vertical snap measures from the middle of the content, whatever its
/// pivot.
namespace CodeBase::UIExtensions {

/// Brings the target to the middle of the viewport vertically, within the content's reach; x goes to 0.
void SnapVerticallyNow(Engine::ScrollView& scrollView, const Object& target);
/// The same over `duration`, leaving x alone. The tween has the scroll view as its id, and replaces any other.
Tween SnapVerticallyAnimated(Engine::ScrollView& scrollView, const Object& target, float duration, Engine::Ease easing);
/// Horizontally, limited by half the content's size delta; y goes to 0.
void SnapHorizontallyNow(Engine::ScrollView& scrollView, const Engine::CanvasRect& target);
/// Both axes, unlimited, so the content may end past where it can scroll.
void SnapNow(Engine::ScrollView& scrollView, const Engine::CanvasRect& target);
/// Its scaled rectangle in pixels, measured from the top left of the screen: Min is (x, y) and Max (x, y) plus
/// (width, height).
Engine::Rect GetScreenSpaceRect(const Engine::CanvasRect& rect);

}  // namespace CodeBase::UIExtensions
