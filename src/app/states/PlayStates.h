#pragma once

#include "core/states/GameState.h"
#include "core/states/IRunStarter.h"
#include "engine/base/Ref.h"

namespace CodeBase {

class IAnalyticsService;
class ICharacterFactory;
class IConfigsService;
class IGameStateMachine;
class IInputService;
class ILoadingCurtain;
class IPersistentProgressService;
class IRuntimeProgressService;
class IUIMediator;

/// A loaded level under the main menu, waiting for a press that starts the run. The first level of the beach
/// starts at once, for its tutorial; a competition level first finds the opponent and sets the run's prize. The
/// menus' play buttons start the run the same way, through `StartRun`.
class WaitingToPlayState final : public IGameState, public IRunStarter, public Engine::Tracked {
public:
    WaitingToPlayState(IGameStateMachine& gameStateMachine, IUIMediator& uiMediator, ILoadingCurtain& loadingCurtain,
                       IInputService& inputService, IRuntimeProgressService& runtimeProgressService,
                       IConfigsService& configsService, IPersistentProgressService& persistentProgressService,
                       ICharacterFactory& characterFactory);

    void Enter() override;
    void Exit() override;
    /// Once per entry: a second request, or a press after it, changes nothing.
    void StartRun() override;

    void OnOpponentFound();
    void OnCompetitionMenuFinished();

private:
    void OnPointerDown();
    bool IsCompetitionLevel() const;
    void PrepareCompetition();
    void OpenCompetition();

    IGameStateMachine& _gameStateMachine;
    IUIMediator& _uiMediator;
    ILoadingCurtain& _loadingCurtain;
    IInputService& _inputService;
    IRuntimeProgressService& _runtimeProgressService;
    IConfigsService& _configsService;
    IPersistentProgressService& _persistentProgressService;
    ICharacterFactory& _characterFactory;
    bool _isStarting = false;
};

/// The run: opens the HUD and counts the attempt. Steps, pickups and deaths belong to the level and the character.
class PlayingState final : public IGameState, public Engine::Tracked {
public:
    PlayingState(IGameStateMachine& gameStateMachine, IPersistentProgressService& persistentProgress,
                 IAnalyticsService& analyticsService, IUIMediator& uiMediator);

    void Enter() override;
    void Exit() override {}

private:
    IGameStateMachine& _gameStateMachine;
    IPersistentProgressService& _persistentProgress;
    IAnalyticsService& _analyticsService;
    IUIMediator& _uiMediator;
};

}  // namespace CodeBase
