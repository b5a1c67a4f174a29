#pragma once

#include <string_view>

#include "core/states/GameState.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace Engine {
class Scene;
}

namespace CodeBase {

class IAnalyticsService;
class ICharacterFactory;
class IConfigsService;
class IGameFactory;
class IGameRegistry;
class IGameStateMachine;
class IInputService;
class ILoadingCurtain;
class IPersistentProgressService;
class IPopupMessagesService;
class IRuntimeProgressService;
class ISoundsService;
class IUIMediator;
class IVibrationsService;

/// Covers the screen, loads the sprint course and stands the player on the last checkpoint that a sprint reached,
/// with both distance markers. Leaving the state, or entering it again, stops a load that has not finished, so a
/// second press of the sprint button loads once.
class SprintModeLoadState final : public IGameState, public Engine::Tracked {
public:
    static constexpr std::string_view CheckpointsParentTag = "CheckpointsParent";

    SprintModeLoadState(IGameStateMachine& gameStateMachine, IPersistentProgressService& persistentProgressService,
                        IConfigsService& configsService, ILoadingCurtain& loadingCurtain, IGameFactory& gameFactory,
                        ICharacterFactory& characterFactory, IUIMediator& uiMediator, IGameRegistry& gameRegistry,
                        IPopupMessagesService& popupMessagesService);

    void Enter() override;
    void Exit() override;

private:
    void Stop();
    Engine::Task<> InitiateLoading();
    void RegisterCheckpoints(Engine::Scene& level);
    Engine::Task<> LoadCameraRig(Engine::Scene& level);

    IGameStateMachine& _gameStateMachine;
    IPersistentProgressService& _persistentProgressService;
    IConfigsService& _configsService;
    ILoadingCurtain& _loadingCurtain;
    IGameFactory& _gameFactory;
    ICharacterFactory& _characterFactory;
    IUIMediator& _uiMediator;
    IGameRegistry& _gameRegistry;
    IPopupMessagesService& _popupMessagesService;
    Engine::Task<> _loading;
    /// Counts entries and exits, so that the curtain's callback of an entry that is over starts nothing.
    int _entry = 0;
};

/// The sprint course under its own menu, waiting for a press outside the menu that starts the run.
class SprintModeWaitingToPlayState final : public IGameState, public Engine::Tracked {
public:
    SprintModeWaitingToPlayState(IGameStateMachine& gameStateMachine, IUIMediator& uiMediator,
                                 ILoadingCurtain& loadingCurtain, IInputService& inputService,
                                 IRuntimeProgressService& runtimeProgressService);

    void Enter() override;
    void Exit() override;

private:
    void OnPointerDown();

    IGameStateMachine& _gameStateMachine;
    IUIMediator& _uiMediator;
    ILoadingCurtain& _loadingCurtain;
    IInputService& _inputService;
    IRuntimeProgressService& _runtimeProgressService;
};

/// A sprint run, until the player's death ends it.
class SprintModePlayingState final : public IGameState, public Engine::Tracked {
public:
    SprintModePlayingState(IGameStateMachine& gameStateMachine, IPersistentProgressService& persistentProgress,
                           IAnalyticsService& analyticsService, IUIMediator& uiMediator);

    void Enter() override;
    void Exit() override {}

private:
    IAnalyticsService& _analyticsService;
};

/// After a sprint's death: the fanfare at once, then the window that pays for the distance, after a delay of real
/// time. No interstitial is owed for a sprint.
class SprintModeCompletedState final : public IGameState, public Engine::Tracked {
public:
    SprintModeCompletedState(IGameStateMachine& gameStateMachine, IUIMediator& uiMediator,
                             ISoundsService& soundsService, IConfigsService& configsService,
                             IVibrationsService& vibrationsService,
                             IPersistentProgressService& persistentProgressService,
                             IRuntimeProgressService& runtimeProgressService, IAnalyticsService& analyticsService);

    void Enter() override;
    void Exit() override;

private:
    void OpenWindow();

    IUIMediator& _uiMediator;
    ISoundsService& _soundsService;
    IConfigsService& _configsService;
    IVibrationsService& _vibrationsService;
    IAnalyticsService& _analyticsService;
};

}  // namespace CodeBase
