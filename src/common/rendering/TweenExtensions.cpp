/*
 * Builds two-step sequences that move a scale or a tint away and then to its resting value, with
 * the easing set per step. The steps are appended, so they play one after the other, following the
 * delay where one is given.
 */
#include "common/rendering/TweenExtensions.h"

namespace CodeBase::TweenExtensions {

using Engine::Ease;

Tween DOPopup(Object& transform, float scaleMultiplier, float duration) {
    const Engine::Tweener tweens(transform);
    // Taken when the call is made, because the first step changes it and the second needs it to
    // return to.
    const Vec3 scale = transform.LocalScale();
    return tweens.Sequence()
        .Append(tweens.Scale(transform, scale * scaleMultiplier, duration).SetEase(Ease::OutSine))
        .Append(tweens.Scale(transform, scale, duration).SetEase(Ease::InSine));
}

Tween DOAppearAnimation(Object& transform, float duration, float scaleMax, float delay) {
    const Engine::Tweener tweens(transform);
    const Tween sequence = tweens.Sequence();
    if (delay > 0) sequence.AppendInterval(delay);
    // The scale ends at 1 whatever it was before. No starting scale is set here, so that is up to
    // the caller.
    return sequence.Append(tweens.Scale(transform, scaleMax, duration / 2).SetEase(Ease::OutSine))
        .Append(tweens.Scale(transform, 1, duration / 2).SetEase(Ease::InSine));
}

Tween DOPopupAnimation(Object& transform, float duration, float scaleMax, float delay) {
    const Engine::Tweener tweens(transform);
    const Tween sequence = tweens.Sequence();
    if (delay > 0) sequence.AppendInterval(delay);
    // A duration of 0.3 splits into 0.1 out and 0.2 back.
    return sequence.Append(tweens.Scale(transform, scaleMax, duration / 3).SetEase(Ease::OutSine))
        .Append(tweens.Scale(transform, 1, 2 * duration / 3).SetEase(Ease::OutSine));
}

Tween DOBlink(Engine::CanvasGraphic& image, float duration, Color blinkColor, Color restColor) {
    const Engine::Vec4 rest = restColor.ToVec4();
    // The present tint has to be read before the blink alters it. Opaque black has an alpha of 1
    // and so counts as a real rest colour.
    if (glm::dot(rest, rest) < 1e-10f) restColor = image.Tint();
    const auto get = &Engine::CanvasGraphic::Tint;
    const auto set = &Engine::CanvasGraphic::SetTint;
    const Engine::Tweener tweens(image);
    return tweens.Sequence()
        .Append(tweens.Property(image, get, set, blinkColor, duration / 3).SetEase(Ease::OutSine))
        .Append(tweens.Property(image, get, set, restColor, 2 * duration / 3).SetEase(Ease::InSine));
}

}  // namespace CodeBase::TweenExtensions
