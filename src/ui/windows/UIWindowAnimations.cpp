/*
 * Moves a window between its open and closed look, either at once or over several frames. The
 * public play methods all end in Play, which stops the running transition and then applies the end
 * state or starts a new coroutine. Opacity and scale live on the canvas group and the object, so a
 * new transition picks up wherever the last one left them.
 */
#include "ui/windows/UIWindowAnimations.h"

#include <algorithm>

#include "common/math/EasingFunctionsSingle.h"
#include "engine/canvas/Groups.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

namespace CodeBase {

void UIWindowAnimations::Describe(Engine::Fields<UIWindowAnimations>& fields) {
    using Self = UIWindowAnimations;
    fields("_openedScale", &Self::_openedScale)("_openTime", &Self::_openTime)("_closedScale", &Self::_closedScale)(
        "_closeTime", &Self::_closeTime)("_easeOutAmount", &Self::_easeOutAmount);
}

void UIWindowAnimations::Validate(const Engine::JsonReader& source) const {
    // Zero is allowed: the transition loops are then skipped, so nothing is divided by it.
    source.Require(_openTime >= 0, "_openTime", "must not be negative");
    source.Require(_closeTime >= 0, "_closeTime", "must not be negative");
}

void UIWindowAnimations::WhenCreated() {
    // The group is optional; without one the window only scales.
    _canvasGroup = Find<Engine::CanvasGroup>();
    Apply(0, _closedScale);
}

void UIWindowAnimations::PlayOpen(bool now, Completion callback) {
    Play(1, _openedScale, now, true, std::move(callback));
}

void UIWindowAnimations::PlayClose(bool now, Completion callback) {
    Play(0, _closedScale, now, false, std::move(callback));
}

void UIWindowAnimations::PlayCloseAndDestroy(bool now, Completion callback) {
    // The callback goes first, so it still gets a window whose destruction has not been requested.
    PlayClose(now, [this, callback = std::move(callback)] {
        if (callback) callback();
        Destroy();
    });
}

void UIWindowAnimations::StopOpenClose() { _transition.Stop(); }

void UIWindowAnimations::Destroy() { Self().Destroy(); }

void UIWindowAnimations::Play(float opacity, Engine::Vec3 scale, bool now, bool isOpening, Completion completion) {
    // Two transitions at once would both write opacity and scale every frame.
    StopOpenClose();
    if (now) {
        Apply(opacity, scale);
        if (completion) completion();
        return;
    }
    _transition = isOpening ? OpenTransition(std::move(completion)) : CloseTransition(std::move(completion));
}

Engine::Task<> UIWindowAnimations::OpenTransition(Completion completion) {
    OnOpen();
    // Starting from the current values lets an open that interrupts a close turn round without a
    // jump.
    const float startOpacity = _canvasGroup ? _canvasGroup->Alpha : 1;
    const Engine::Vec3 startScale = Self().LocalScale();
    for (float elapsed = 0; elapsed < _openTime;) {
        elapsed += Engine::Time().UnscaledDelta();
        // Clamped, so that one long frame cannot carry the overshoot curve far past its end.
        const float ratio = std::clamp(elapsed / _openTime, 0.0f, 1.0f);
        const float eased = EasingFunctionsSingle::EaseOutBack(ratio, _easeOutAmount);
        // Only the scale may overshoot. With the default settings, 0.1 s into the 0.15 s open,
        // eased is 28/27: the scale is about 1.002 while the opacity is held at 1.
        Apply(startOpacity + (1 - startOpacity) * std::clamp(eased, 0.0f, 1.0f),
              startScale + (_openedScale - startScale) * eased);
        co_await Engine::NextFrame();
    }
    Apply(1, _openedScale);
    if (completion) completion();
}

Engine::Task<> UIWindowAnimations::CloseTransition(Completion completion) {
    OnClose();
    const float startOpacity = _canvasGroup ? _canvasGroup->Alpha : 1;
    const Engine::Vec3 startScale = Self().LocalScale();
    for (float elapsed = 0; elapsed < _closeTime;) {
        elapsed += Engine::Time().UnscaledDelta();
        const float ratio = std::clamp(elapsed / _closeTime, 0.0f, 1.0f);
        // Linear, without overshoot: a close that starts at opacity 0.6 is at 0.3 halfway through.
        Apply(startOpacity * (1 - ratio), startScale + (_closedScale - startScale) * ratio);
        co_await Engine::NextFrame();
    }
    // Sets the exact end state also when the close time is zero and the loop never ran.
    Apply(0, _closedScale);
    if (completion) completion();
}

void UIWindowAnimations::Apply(float opacity, Engine::Vec3 scale) {
    if (_canvasGroup) _canvasGroup->Alpha = opacity;
    Self().SetLocalScale(scale);
}

}  // namespace CodeBase
