/*
 * Builds a tween that scrolls a list by moving its pivot and vertical anchors together, while Tick
 * adds up the distance covered to time the click and the buzz.
 */
#include "menus/competition/SpinRectTransformAnimation.h"

#include <cmath>

#include "core/Feedback.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "engine/canvas/CanvasRect.h"

namespace CodeBase {

namespace {

/// Turns of the list between two ticks.
constexpr float TickEvery = 0.2f;

}  // namespace

void SpinRectTransformAnimation::Construct(ISoundsService& sounds, IVibrationsService& vibrations) {
    _sounds = &sounds;
    _vibrations = &vibrations;
}

Tween SpinRectTransformAnimation::StartSpin() {
    _counter = 0;
    _previous = 0;
    // From the middle of the list, three turns round to the middle again.
    return Tweens().FromTo(0.5f, 3.5f, _duration, [this](float t) { Tick(t); }).SetEase(Engine::Ease::OutCubic);
}

void SpinRectTransformAnimation::Tick(float t) {
    _counter += t - _previous;
    _previous = t;
    if (_counter >= TickEvery) {
        // The remainder is dropped, so a single long frame gives one tick and not several.
        _counter = 0;
        _sounds->PlaySound(eSounds::CompetitionUISelect, 1);
        _vibrations->Trigger(eVibrations::CompetitionUISelect);
    }
    if (!_rect) return;
    // Only the fraction of t matters: 0.5 and 3.5 both give 0.5, and 1.25 gives 0.75. As t grows y
    // falls towards 0, then jumps back to 1 at each whole turn.
    const float y = 1 - (t - std::floor(t));
    const Vec2 pivot = _rect->Pivot();
    _rect->SetPivot({pivot.x, y});
    _rect->SetAnchors({_rect->AnchorMin().x, y}, {_rect->AnchorMax().x, y});
}

}  // namespace CodeBase
