#pragma once

#include <vector>

#include "character/collisions/LevelContacts.h"
#include "common/Basics.h"

namespace CodeBase {

class IExitableGameState;
class IGameStateMachine;

namespace StepMultipliers {
class Generator;
class Multiplier;
}  // namespace StepMultipliers

/// A strip of step-multiplier sections on the ground. The first step of a run that lands in a section is paid
/// that section's multiple; the section blinks, the others turn grey, and the strip pays no more until the next
/// run waits to start.
class StepsMultipliers final : public Component, public IStepsMultipliers {
public:
    static void Describe(Fields<StepsMultipliers>&) {}

    void Construct(IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

    bool IsStepped() const { return _isStepped; }
    /// The first section, in the order laid, whose box holds the point; none once stepped.
    bool TryGetSection(Vec3 point, IStepsMultiplierSection*& section) override;
    void ApplyStep(IStepsMultiplierSection& stepped) override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void StateEntered(IExitableGameState& state);

    IGameStateMachine* _gameStateMachine = nullptr;
    StepMultipliers::Generator* _generator = nullptr;
    std::vector<Ref<StepMultipliers::Multiplier>> _registry;
    bool _isStepped = false;
};

}  // namespace CodeBase
