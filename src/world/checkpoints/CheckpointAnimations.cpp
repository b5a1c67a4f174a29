/*
 * Animates the base of a checkpoint between a released and a pressed look, blending its colour and
 * glow while its height changes. Press and Release share the pressed flag, which drops repeated
 * calls, and each stops the routines still running before it starts its own. Colours come from two
 * reference materials, but are written only to the base renderer's own material.
 */
#include "world/checkpoints/CheckpointAnimations.h"

#include "common/math/EasingFunctionsSingle.h"
#include "engine/render/Renderer.h"
#include "world/checkpoints/TimedSequence.h"
#include "world/highlight/ColorBlend.h"

namespace CodeBase {
namespace {

constexpr std::string_view ColorProperty = "_Color";
constexpr std::string_view EmissionProperty = "_EmissionColor";

}  // namespace

Color CheckpointAnimations::BaseColor() { return _baseRenderer->OwnMaterial().GetColor(ColorProperty); }
Color CheckpointAnimations::BaseEmission() { return _baseRenderer->OwnMaterial().GetColor(EmissionProperty); }

void CheckpointAnimations::SetLook(Color color, Color emission) {
    Engine::Material& material = _baseRenderer->OwnMaterial();
    material.SetColor(ColorProperty, color);
    material.SetColor(EmissionProperty, emission);
}

Task<> CheckpointAnimations::Colour(float duration, Color toColor, Color toEmission) {
    // Read when the step begins, so the second step of PressColour carries on from the colours the
    // first one reached.
    const Color fromColor = BaseColor();
    const Color fromEmission = BaseEmission();
    co_await RunTimedSequence(*this, duration, [this, fromColor, fromEmission, toColor, toEmission](float p) {
        SetLook(BlendColor(fromColor, toColor, p), BlendColor(fromEmission, toEmission, p));
    });
}

Task<> CheckpointAnimations::PressColour(Color released, Color pressed, Color pressedEmission) {
    // Towards the released colour while the glow flashes, then settling on the pressed look.
    co_await Colour(_time / 3, released, _blinkColor);
    // The two steps add up to the full press time: with 0.2 seconds, about 0.067 for the flash and
    // 0.133 for the settling, so colour and height finish together.
    co_await Colour(_time * 2 / 3, pressed, pressedEmission);
}

void CheckpointAnimations::Press(bool now) {
    if (!Self().IsActive() || _isPressed) return;
    _isPressed = true;
    // An unfinished release would otherwise keep writing colour and scale against the press.
    StopAllRoutines();
    const Color pressedColor = _pressedMaterial->GetColor(ColorProperty);
    const Color pressedEmission = _pressedMaterial->GetColor(EmissionProperty);
    if (now) {
        SetLook(pressedColor, pressedEmission);
        _baseRenderer->Self().SetLocalScale(Vec3(1));
        return;
    }
    // Not awaited, so the colour change runs alongside the scaling started below.
    PressColour(_releasedMaterial->GetColor(ColorProperty), pressedColor, pressedEmission);
    // The present scale, not the released one, so a press that interrupts a release continues
    // without a jump in height. It is captured by value because the routine outlives this call.
    const Vec3 from = _baseRenderer->Self().LocalScale();
    RunTimedSequence(*this, _time, [this, from](float p) {
        // Unclamped, so the base sinks a little past flat and settles.
        _baseRenderer->Self().SetLocalScale(from + (Vec3(1) - from) * EasingFunctionsSingle::EaseOutBack(p));
    });
}

void CheckpointAnimations::Release(bool now) {
    if (!Self().IsActive() || !_isPressed) return;
    _isPressed = false;
    StopAllRoutines();
    // Only local z differs from the pressed scale of 1; that is the axis on which the base stands.
    const Vec3 released(1, 1, _releasedScaleY);
    const Color releasedColor = _releasedMaterial->GetColor(ColorProperty);
    const Color releasedEmission = _releasedMaterial->GetColor(EmissionProperty);
    if (now) {
        SetLook(releasedColor, releasedEmission);
        _baseRenderer->Self().SetLocalScale(released);
        return;
    }
    const Color pressedColor = _pressedMaterial->GetColor(ColorProperty);
    const Color pressedEmission = _pressedMaterial->GetColor(EmissionProperty);
    // The locals are copied into the lambda, since they are gone by the time later frames run it.
    RunTimedSequence(*this, _time, [=, this](float p) {
        SetLook(BlendColor(pressedColor, releasedColor, p), BlendColor(pressedEmission, releasedEmission, p));
    });
    const Vec3 from = _baseRenderer->Self().LocalScale();
    RunTimedSequence(*this, _time, [this, from, released](float p) {
        // Linear, without the overshoot of a press: from 1 to a released height of 2, halfway
        // gives 1.5.
        _baseRenderer->Self().SetLocalScale(from + (released - from) * p);
    });
}

}  // namespace CodeBase
