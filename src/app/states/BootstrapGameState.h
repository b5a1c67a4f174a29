#pragma once

#include "core/states/GameState.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace CodeBase {

class IAssetsProvider;
class ICharacterFactory;
class IConfigsService;
class IEffectsPlayer;
class IGameStateMachine;
class IMissionsService;
class IPersistentProgressService;
class IRuntimeProgressService;
class ISaveLoadService;
class ISceneLoadService;
class ISoundsService;
class IUIMediator;

/// The first state, entered once: makes the saved progress usable, opens the loading menu, prepares sounds and
/// effects, and hands over to the level load once the scene "Initial" is up. An error in a step ends the boot
/// there, logged, with the loading menu left on screen.
class BootstrapGameState final : public IGameState, public Engine::Tracked {
public:
    static constexpr const char* InitialSceneName = "Initial";
    /// Two of this state and six of the level load.
    static constexpr int LoadingStagesCount = 8;

    BootstrapGameState(IGameStateMachine& gameStateMachine, IConfigsService& configsService,
                       ISceneLoadService& sceneLoadService, ISaveLoadService& saveLoadService,
                       IPersistentProgressService& persistentProgressService,
                       IRuntimeProgressService& runtimeProgressService, IUIMediator& uiMediator,
                       IEffectsPlayer& effectsPlayer, ISoundsService& soundsService, IAssetsProvider& assetsProvider,
                       ICharacterFactory& characterFactory, IMissionsService& missionsService);

    void Enter() override;
    void Exit() override {}

private:
    Engine::Task<> LoadEverything();
    void LoadPersistentProgress();
    void InitializeShopItemsPersistentData();
    void InitializeDefaultSkins();
    /// Runs beside the rest of the boot and the states after it; a failed request keeps the local time.
    Engine::Task<> GetNetworkDateTime();
    void SetStage(const char* message);

    IGameStateMachine& _gameStateMachine;
    IConfigsService& _configsService;
    ISceneLoadService& _sceneLoadService;
    ISaveLoadService& _saveLoadService;
    IPersistentProgressService& _persistentProgressService;
    IRuntimeProgressService& _runtimeProgressService;
    IUIMediator& _uiMediator;
    IEffectsPlayer& _effectsPlayer;
    ISoundsService& _soundsService;
    IAssetsProvider& _assetsProvider;
    ICharacterFactory& _characterFactory;
    IMissionsService& _missionsService;
};

}  // namespace CodeBase
