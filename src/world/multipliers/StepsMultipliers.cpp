/*
 * Takes a strip through one step per run. Creation has the generator build the sections and keeps
 * them in order; a point is then looked up among them, and applying a step recolours them and
 * latches `_isStepped`. From then on lookups fail and further steps are ignored, until entering
 * the waiting state restores the colours and clears the latch.
 */
#include "world/multipliers/StepsMultipliers.h"

#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "world/multipliers/Generator.h"
#include "world/multipliers/Multiplier.h"

namespace CodeBase {

void StepsMultipliers::WhenCreated() {
    _gameStateMachine->OnEnter.Add(this, &StepsMultipliers::StateEntered);
    _generator = &Get<StepMultipliers::Generator>();
    _generator->Generate([this](StepMultipliers::Multiplier& section) { _registry.emplace_back(&section); });
}

void StepsMultipliers::WhenDestroyed() { _gameStateMachine->OnEnter.Remove(this, &StepsMultipliers::StateEntered); }

bool StepsMultipliers::TryGetSection(Vec3 point, IStepsMultiplierSection*& section) {
    section = nullptr;
    if (_isStepped) return false;
    for (const Ref<StepMultipliers::Multiplier>& candidate : _registry) {
        if (candidate && candidate->ContainsPoint(point)) {
            section = candidate.Get();
            return true;
        }
    }
    return false;
}

void StepsMultipliers::ApplyStep(IStepsMultiplierSection& stepped) {
    if (_isStepped) return;
    for (const Ref<StepMultipliers::Multiplier>& section : _registry) {
        if (!section) continue;
        // Compared by address, so a section of another strip would turn this whole strip grey.
        if (section.Get() == &stepped) {
            section->Blink();
        } else {
            section->Desaturate();
        }
    }
    _isStepped = true;
}

void StepsMultipliers::StateEntered(IExitableGameState&) {
    // Other states leave the colours and the latch alone, so the outcome of a step stays visible
    // until then.
    if (!_gameStateMachine->IsActiveExactly<WaitingToPlayState>()) return;
    for (const Ref<StepMultipliers::Multiplier>& section : _registry)
        if (section) section->ResetColor();
    _isStepped = false;
}

}  // namespace CodeBase
