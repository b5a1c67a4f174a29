/*
 * Shows sprint distances as a line and a label standing at x = distance. The facade handles place,
 * text and opacity; one driver follows the current distance through its change event, the other
 * reads the best distance when the sprint-completed state is entered. Both hide the marker at
 * `ShownFrom` or less, and otherwise set the distance before showing it, so that it fades in at
 * its new place.
 */
#include "world/sprint/DistanceMarkers.h"

#include <algorithm>

#include "common/geometry/Mathd.h"
#include "core/progress/PlayerProgress.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/canvas/WorldText.h"
#include "engine/render/Renderer.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {
namespace {

/// A marker shows only a distance beyond this, in units, so that none stands at the start of the course.
constexpr float ShownFrom = 1;
constexpr std::string_view LineColorProperty = "_Color";

}  // namespace

void DistanceMarkerFacade::WhenCreated() {
    // The tint and line colour taken here are the full-opacity reference. `SetAlpha` multiplies
    // their alpha, so repeated fades do not wear it down.
    if (_text) _textTint = _text->Tint;
    if (_line) {
        const std::shared_ptr<Engine::Material>& material = _line->SharedMaterial();
        // The renderer's own override wins, then the shared material's colour, then white when
        // there is no material.
        _lineColor = _line->GetPropertyBlock()
                         .FindColor(LineColorProperty)
                         .value_or(material ? material->GetColor(LineColorProperty) : Color::White());
    }
}

void DistanceMarkerFacade::SetDistance(float distance) {
    Vec3 position = Self().Position();
    position.x = distance;
    Self().SetPosition(position);
    // The position keeps the exact distance while the label rounds it: 12.6 reads "13m".
    if (_text) _text->SetText(Engine::Format("{0}m", Mathd::RoundToInt(distance)));
}

void DistanceMarkerFacade::Show() { Fade(true, false); }
void DistanceMarkerFacade::Hide() { Fade(false, false); }
void DistanceMarkerFacade::ShowNow() { Fade(true, true); }
void DistanceMarkerFacade::HideNow() { Fade(false, true); }

void DistanceMarkerFacade::Fade(bool show, bool now) {
    // An inactive object ignores the call and leaves `_isShown` as it was, so the same request
    // works once it is active. A repeated request returns too, which lets `DistanceChanged` call
    // `Show` on each change without restarting the fade. It also means that `HideNow` does not cut
    // short a `Hide` already running.
    if (!Self().IsActive() || _isShown == show) return;
    _isShown = show;
    // A fade still running would overwrite the alpha set below.
    _showCor.Stop();
    if (now) {
        SetAlpha(show ? 1.0f : 0.0f);
    } else {
        _showCor = FadeTo(show ? 1.0f : 0.0f);
    }
}

Task<> DistanceMarkerFacade::FadeTo(float target) {
    // Starting from the present alpha avoids a jump when a fade is turned round midway: hiding at
    // 0.4 runs from 0.4 to 0.
    const float from = _alpha;
    float elapsed = 0;
    while (FadeTime >= elapsed) {
        elapsed += Time().Delta();
        // The last step usually overshoots `FadeTime`; the clamp makes it land on the target.
        SetAlpha(from + (target - from) * std::clamp(elapsed / FadeTime, 0.0f, 1.0f));
        co_await Engine::NextFrame();
    }
}

void DistanceMarkerFacade::SetAlpha(float alpha) {
    _alpha = alpha;
    if (_text) _text->Tint = Color(_textTint.R, _textTint.G, _textTint.B, _textTint.A * alpha);
    if (_line) {
        // Written to this renderer's property block, so other objects sharing the material keep
        // their opacity.
        _line->EditPropertyBlock().SetColor(LineColorProperty,
                                            Color(_lineColor.R, _lineColor.G, _lineColor.B, _lineColor.A * alpha));
    }
}

void DistanceMarkerFacade::PlayConfetti() {
    if (!_line || !_effectsPlayer) return;
    const Engine::Bounds bounds = _line->WorldBounds();
    // One burst at each z end of the line: a centre at z = 0 with an extent of 3 gives -3 and 3.
    const Vec3 across(0, 0, bounds.Extents.z);
    _effectsPlayer->Play(eEffects::ConfettiDirectional, bounds.Center - across, Vec3(0));
    _effectsPlayer->Play(eEffects::ConfettiDirectional, bounds.Center + across, Vec3(0));
}

void DistanceMarkerCurrent::WhenCreated() { _distanceMarkerFacade = &Get<DistanceMarkerFacade>(); }

void DistanceMarkerCurrent::WhenEnabled() {
    _runtimeProgressService->PlayerProgress().CurrentSprintDistance.OnChanged.Add(
        this, &DistanceMarkerCurrent::DistanceChanged);
}

void DistanceMarkerCurrent::WhenDisabled() {
    _runtimeProgressService->PlayerProgress().CurrentSprintDistance.OnChanged.Remove(
        this, &DistanceMarkerCurrent::DistanceChanged);
}

void DistanceMarkerCurrent::DistanceChanged(float distance) {
    if (distance > ShownFrom) {
        _distanceMarkerFacade->SetDistance(distance);
        _distanceMarkerFacade->Show();
    } else {
        _distanceMarkerFacade->HideNow();
    }
}

void DistanceMarkerBest::WhenCreated() { _distanceMarkerFacade = &Get<DistanceMarkerFacade>(); }

void DistanceMarkerBest::WhenEnabled() { _gameStateMachine->OnEnter.Add(this, &DistanceMarkerBest::StateEntered); }

void DistanceMarkerBest::WhenDisabled() { _gameStateMachine->OnEnter.Remove(this, &DistanceMarkerBest::StateEntered); }

void DistanceMarkerBest::StateEntered(IExitableGameState& /*state*/) {
    // Raised with the machine already on the entered state.
    if (_gameStateMachine->IsActive<SprintModeCompletedState>()) UpdateDashLine(false);
}

void DistanceMarkerBest::UpdateDashLine(bool now) {
    const float best = _persistentProgressService->PlayerProgress().BestSprintDistance.Value();
    if (best <= ShownFrom) {
        _distanceMarkerFacade->HideNow();
        return;
    }
    // A marker still shown from an earlier run just moves here, as `Show` then returns at once.
    _distanceMarkerFacade->SetDistance(best);
    if (now) {
        _distanceMarkerFacade->ShowNow();
    } else {
        _distanceMarkerFacade->Show();
    }
}

}  // namespace CodeBase
