#pragma once

#include "core/states/GameState.h"
#include "engine/base/Ref.h"

namespace CodeBase {

class IAdsService;
class IConfigsService;
class IGameStateMachine;
class ILoadingCurtain;
class IPersistentProgressService;
class IRoutineRunner;
class IRuntimeProgressService;
class IUIMediator;

/// Between two runs: may show an owed interstitial, covers the screen, clears the run and loads the level again.
class ResetState final : public IGameState, public Engine::Tracked {
public:
    ResetState(IGameStateMachine& gameStateMachine, IConfigsService& configsService, ILoadingCurtain& loadingCurtain,
               IUIMediator& uiMediator, IRuntimeProgressService& runtimeProgressService,
               IPersistentProgressService& persistentProgressService, IAdsService& adsService,
               IRoutineRunner& routineRunner);

    void Enter() override;
    void Exit() override;

private:
    /// Once the curtain covers the screen.
    void ClearRun();

    IGameStateMachine& _gameStateMachine;
    IConfigsService& _configsService;
    ILoadingCurtain& _loadingCurtain;
    IUIMediator& _uiMediator;
    IRuntimeProgressService& _runtimeProgressService;
    IPersistentProgressService& _persistentProgressService;
    IAdsService& _adsService;
};

}  // namespace CodeBase
