#pragma once

#include "common/Basics.h"

namespace CodeBase {

class Character;
class CharacterCollisionsDetector;
class IEffectsPlayer;
class IGameStateMachine;
class IVibrationsService;

/// What the player's death means for the run: a sprint run ends, a level fails unless a stair of its end sequence
/// was reached, which leaves the death to the end sequence.
class PlayerDeadResponse final : public Component {
public:
    void Construct(IGameStateMachine& gameStateMachine, IVibrationsService& vibrationsService,
                   IEffectsPlayer& effectsPlayer);

    /// Not in the end sequence nor in a sprint run.
    void PlayFailedVFX();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Dead();

    IGameStateMachine* _gameStateMachine = nullptr;
    IVibrationsService* _vibrationsService = nullptr;
    IEffectsPlayer* _effectsPlayer = nullptr;
    Character* _character = nullptr;
    CharacterCollisionsDetector* _characterCollisionsDetector = nullptr;
};

}  // namespace CodeBase
