#pragma once

#include "common/Basics.h"

namespace CodeBase {

class IPersistentProgressService;
class IRuntimeProgressService;
class IStiltsTargetsCoreMovement;

/// Measures a sprint run by the front foot's world x, every frame, and raises the best distance when it is beaten.
/// It does not save: the best reaches storage with the next save of the progress.
class PlayerDistanceWriter final : public Component {
public:
    void Construct(IPersistentProgressService& persistentProgressService,
                   IRuntimeProgressService& runtimeProgressService) {
        _persistentProgressService = &persistentProgressService;
        _runtimeProgressService = &runtimeProgressService;
    }

    /// Units along x.
    void SetDistance(float distance);
    void OnBestScore(float newBestScore);

private:
    void WhenCreated() override;
    void EveryFrame() override;

    IPersistentProgressService* _persistentProgressService = nullptr;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
    IStiltsTargetsCoreMovement* _stiltsCoreMovement = nullptr;
};

}  // namespace CodeBase
