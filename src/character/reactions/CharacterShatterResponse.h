#pragma once

#include "common/Basics.h"

namespace CodeBase {

class CharacterCollisionsDetector;
class IShatterable;
class ISoundsService;
class IStiltsTargetsCoreMovement;
class IVibrationsService;

/// Breaks glass and the like that the character touches, at its front foot, with a crash and a buzz.
class CharacterShatterResponse final : public Component {
public:
    void Construct(ISoundsService& soundsService, IVibrationsService& vibrationsService) {
        _soundsService = &soundsService;
        _vibrationsService = &vibrationsService;
    }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Touched(IShatterable& shatterable);

    CharacterCollisionsDetector* _collisionsDetector = nullptr;
    IStiltsTargetsCoreMovement* _targetsCoreMovement = nullptr;
    ISoundsService* _soundsService = nullptr;
    IVibrationsService* _vibrationsService = nullptr;
};

}  // namespace CodeBase
