#pragma once

#include "core/states/GameState.h"
#include "engine/base/Ref.h"

namespace CodeBase {

class IAnalyticsService;
class IConfigsService;
class IEffectsPlayer;
class IGameFactory;
class IGameRegistry;
class IGameStateMachine;
class IPersistentProgressService;
class IRateUsOpener;
class IRuntimeProgressService;
class ISoundsService;
class IUIMediator;
class IVibrationsService;

/// The staircase after the last checkpoint: the player's death on it completes the level.
class EndSequenceGameState final : public IGameState, public Engine::Tracked {
public:
    EndSequenceGameState(IGameStateMachine& gameStateMachine, IGameRegistry& gameRegistry, IGameFactory& gameFactory,
                         IEffectsPlayer& effectsPlayer);

    void Enter() override;
    void Exit() override;

    void MainCharacter_OnDead();

private:
    IGameStateMachine& _gameStateMachine;
    IGameRegistry& _gameRegistry;
    IGameFactory& _gameFactory;
    IEffectsPlayer& _effectsPlayer;
};

/// Celebrates, records the win, and opens the completed window after a delay of real time, or the rating prompt
/// first when it is due. Leaving it advances the level.
class CompletedGameState final : public IGameState, public Engine::Tracked {
public:
    CompletedGameState(IGameStateMachine& gameStateMachine, IUIMediator& uiMediator, ISoundsService& soundsService,
                       IConfigsService& configsService, IVibrationsService& vibrationsService,
                       IPersistentProgressService& persistentProgressService,
                       IRuntimeProgressService& runtimeProgressService, IAnalyticsService& analyticsService,
                       IRateUsOpener& rateUsOpener, IEffectsPlayer& effectsPlayer);

    void Enter() override;
    void Exit() override;

private:
    void OpenWindow();
    void ShowCompletedWindow();

    IGameStateMachine& _gameStateMachine;
    IUIMediator& _uiMediator;
    ISoundsService& _soundsService;
    IConfigsService& _configsService;
    IVibrationsService& _vibrationsService;
    IPersistentProgressService& _persistentProgressService;
    IRuntimeProgressService& _runtimeProgressService;
    IAnalyticsService& _analyticsService;
    IRateUsOpener& _rateUsOpener;
    IEffectsPlayer& _effectsPlayer;
};

/// Mourns with the same fanfare, records the failure and opens the failed window after the same delay. The level
/// stays.
class FailedGameState final : public IGameState, public Engine::Tracked {
public:
    FailedGameState(IGameStateMachine& gameStateMachine, IUIMediator& uiMediator, ISoundsService& soundsService,
                    IConfigsService& configsService, IVibrationsService& vibrationsService,
                    IPersistentProgressService& persistentProgressService,
                    IRuntimeProgressService& runtimeProgressService, IAnalyticsService& analyticsService,
                    IEffectsPlayer& effectsPlayer);

    void Enter() override;
    void Exit() override;

private:
    void ShowFailedWindow();

    IGameStateMachine& _gameStateMachine;
    IUIMediator& _uiMediator;
    ISoundsService& _soundsService;
    IConfigsService& _configsService;
    IVibrationsService& _vibrationsService;
    IPersistentProgressService& _persistentProgressService;
    IRuntimeProgressService& _runtimeProgressService;
    IAnalyticsService& _analyticsService;
    IEffectsPlayer& _effectsPlayer;
};

}  // namespace CodeBase
