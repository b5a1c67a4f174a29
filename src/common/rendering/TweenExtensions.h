#pragma once

#include "common/Basics.h"
#include "engine/canvas/CanvasGraphic.h"

/// Short animations shared by menus. Each returns its sequence, owned by the transform, for the caller to give an
/// id or a completion.
namespace CodeBase::TweenExtensions {

/// Out to the scale it has now times `scaleMultiplier`, then back to it: twice `duration` in all.
Tween DOPopup(Object& transform, float scaleMultiplier, float duration);
/// After `delay` when it is above 0: out to `scaleMax`, then in to 1, half of `duration` each.
Tween DOAppearAnimation(Object& transform, float duration, float scaleMax, float delay);
/// After `delay` when it is above 0: out to `scaleMax` in a third of `duration`, then out to 1 in the rest.
Tween DOPopupAnimation(Object& transform, float duration, float scaleMax, float delay);
/// Out to `blinkColor` in a third of `duration`, then in to `restColor` in the rest; clear black as the rest colour
/// means the colour the graphic has now.
Tween DOBlink(Engine::CanvasGraphic& image, float duration, Color blinkColor, Color restColor = Color::Clear());

}  // namespace CodeBase::TweenExtensions
