#pragma once

#include <string_view>

#include "core/states/GameState.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace Engine {
class Scene;
}

namespace CodeBase {

class ICharacterFactory;
class IConfigsService;
class IGameFactory;
class IGameRegistry;
class IGameStateMachine;
class IPersistentProgressService;
class IPopupMessagesService;
class IRuntimeProgressService;
class IUIMediator;

/// Loads the level of the saved level number, connects its container to the factories, registers its objects and
/// creates the camera rig, the step helper and the player, then waits for play. Leaving the state, or entering it
/// again, stops a load that is still going; an error stops it with the game left behind the curtain.
class LoadLevelState final : public IGameState, public Engine::Tracked {
public:
    static constexpr std::string_view CheckpointsParentTag = "CheckpointsParent";
    static constexpr std::string_view EndSequenceStairsTag = "EndSequenceStairs";

    LoadLevelState(IGameStateMachine& gameStateMachine, IPersistentProgressService& persistentProgressService,
                   IConfigsService& configsService, IGameFactory& gameFactory, ICharacterFactory& characterFactory,
                   IUIMediator& uiMediator, IGameRegistry& gameRegistry, IPopupMessagesService& popupMessagesService,
                   IRuntimeProgressService& runtimeProgressService);

    void Enter() override;
    void Exit() override;

private:
    Engine::Task<> InitiateLoading();
    /// Empty when the level has no scene.
    Engine::Task<Engine::Ref<Engine::Scene>> LoadCurrentLevel();
    void RegisterCheckpoints(Engine::Scene& level);
    Engine::Task<> GenerateAndRegisterEndSequenceStairs(Engine::Scene& level);
    Engine::Task<> RegisterEndSequenceFinish();
    Engine::Task<> LoadCameraRig(Engine::Scene& level);
    Engine::Task<> LoadStepHelper();
    Engine::Task<> LoadPlayer();
    void SetStage(const char* message);

    IGameStateMachine& _gameStateMachine;
    IPersistentProgressService& _persistentProgressService;
    IConfigsService& _configsService;
    IGameFactory& _gameFactory;
    ICharacterFactory& _characterFactory;
    IUIMediator& _uiMediator;
    IGameRegistry& _gameRegistry;
    IPopupMessagesService& _popupMessagesService;
    IRuntimeProgressService& _runtimeProgressService;
    Engine::Task<> _loading;
};

}  // namespace CodeBase
