#pragma once

#include "common/Basics.h"

namespace CodeBase {

class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;
class IStiltsTargetsCoreMovement;

/// Measures a sprint run by the front foot's world x, every frame while a sprint waits or runs, and raises the best
/// distance when it is beaten. Only then: an ordinary level's far x would overwrite the sprint's best. It does not
/// save: the best reaches storage with the next save of the progress.
class PlayerDistanceWriter final : public Component {
public:
    void Construct(IPersistentProgressService& persistentProgressService,
                   IRuntimeProgressService& runtimeProgressService, IGameStateMachine& gameStateMachine) {
        _persistentProgressService = &persistentProgressService;
        _runtimeProgressService = &runtimeProgressService;
        _gameStateMachine = &gameStateMachine;
    }

    /// Units along x.
    void SetDistance(float distance);
    void OnBestScore(float newBestScore);

private:
    void WhenCreated() override;
    void EveryFrame() override;

    IPersistentProgressService* _persistentProgressService = nullptr;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    IStiltsTargetsCoreMovement* _stiltsCoreMovement = nullptr;
};

}  // namespace CodeBase
