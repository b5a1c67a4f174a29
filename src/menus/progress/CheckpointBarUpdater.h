#pragma once

#include <vector>

#include "common/Basics.h"
#include "menus/progress/MarkerInfo.h"

namespace CodeBase {

class GameProgressBarFacade;
class IGameRegistry;
class IGameStateMachine;
class IRuntimeProgressService;

/// The sprint's bar: a marker at each checkpoint of the level, filled with the distance run.
class CheckpointBarUpdater final : public Component {
public:
    static void Describe(Fields<CheckpointBarUpdater>&) {}

    void Construct(IGameRegistry& gameRegistry, IGameStateMachine& gameStateMachine,
                   IRuntimeProgressService& runtimeProgressService);

    /// Checkpoint positions, first at 0 and last at 1. A lone checkpoint, or ones that all stand at one place,
    /// sit at 0.
    static std::vector<MarkerInfo> Markers(const std::vector<float>& leftMostPositions);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EveryFrame() override;

    IGameRegistry* _gameRegistry = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
    GameProgressBarFacade* _facade = nullptr;
};

}  // namespace CodeBase
