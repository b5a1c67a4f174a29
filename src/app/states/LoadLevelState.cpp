/*
 * Builds a playable level in one coroutine, from the saved level number to the switch into
 * WaitingToPlayState. The scene comes first, because the factories take its container and the
 * later steps search it for tagged objects. Each step puts what it finds or creates into the game
 * registry, and the stairs' finish is looked up through that registry rather than handed over. The
 * task is kept in `_loading`, so leaving or re-entering the state can stop it at whichever await
 * it has reached.
 */
#include "app/states/LoadLevelState.h"

#include "character/ICharacterFactory.h"
#include "character/IGameFactory.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/base/Log.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "ui/IUIMediator.h"
#include "ui/popups/IPopupMessagesService.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"
#include "world/stairs/ColorsUpdater.h"
#include "world/stairs/Generator.h"

namespace CodeBase {

LoadLevelState::LoadLevelState(IGameStateMachine& gameStateMachine,
                               IPersistentProgressService& persistentProgressService, IConfigsService& configsService,
                               IGameFactory& gameFactory, ICharacterFactory& characterFactory, IUIMediator& uiMediator,
                               IGameRegistry& gameRegistry, IPopupMessagesService& popupMessagesService,
                               IRuntimeProgressService& runtimeProgressService)
    : _gameStateMachine(gameStateMachine),
      _persistentProgressService(persistentProgressService),
      _configsService(configsService),
      _gameFactory(gameFactory),
      _characterFactory(characterFactory),
      _uiMediator(uiMediator),
      _gameRegistry(gameRegistry),
      _popupMessagesService(popupMessagesService),
      _runtimeProgressService(runtimeProgressService) {}

// Stopping first keeps a load suspended from an earlier entry from registering its objects
// alongside those of the new one.
void LoadLevelState::Enter() {
    _loading.Stop();
    _loading = InitiateLoading();
}

void LoadLevelState::Exit() { _loading.Stop(); }

// The order matters: both factories need the level's container before they create the rig, the
// helper or the player. An empty scene ends the task before anything is registered, and since the
// curtain is lifted only in WaitingToPlayState, it stays down.
Engine::Task<> LoadLevelState::InitiateLoading() {
    _popupMessagesService.ClearAll();
    const Engine::Ref<Engine::Scene> level = co_await LoadCurrentLevel();
    if (!level) co_return;
    _gameFactory.SetContainer(level->Services());
    _characterFactory.SetContainer(level->Services());
    if (Engine::Camera* camera = Engine::Camera::Main()) _uiMediator.SetSceneCamera(*camera);
    RegisterCheckpoints(*level);
    co_await GenerateAndRegisterEndSequenceStairs(*level);
    co_await RegisterEndSequenceFinish();
    co_await LoadCameraRig(*level);
    co_await LoadStepHelper();
    co_await LoadPlayer();
    SetStage("Done");
    co_await Engine::NextFrame();
    // This must stay the last statement: leaving the state runs Exit, which stops this very task.
    _gameStateMachine.Enter<WaitingToPlayState>();
}

Engine::Task<Engine::Ref<Engine::Scene>> LoadLevelState::LoadCurrentLevel() {
    SetStage("Loading level");
    const int levelNumber = _persistentProgressService.PlayerProgress().CurrentLevelNumber.Value();
    const LevelConfig& level = _configsService.GetConfig<LevelsConfig>()->GetLevelCyclic(levelNumber);
    if (!level.LevelAsset) {
        Engine::Log::Warning("Level {} has no scene to load", levelNumber);
        co_return Engine::Ref<Engine::Scene>();
    }
    // Single mode replaces the scenes already loaded, so objects of the previous level must not be
    // used after this await.
    co_return co_await Engine::World::Current().AllScenes().LoadAsync(level.LevelAsset.Address,
                                                                      Engine::LoadMode::Single);
}

void LoadLevelState::RegisterCheckpoints(Engine::Scene& level) {
    Engine::Object* parent = level.FindWithTag(CheckpointsParentTag);
    // Unlike the end stairs, the checkpoints are required: without their parent the load ends here
    // with an error.
    if (!parent) throw Engine::Error("{} has no object tagged {}", level.Name(), CheckpointsParentTag);
    _gameRegistry.RegisterCheckpoints(&parent->Get<CheckpointsRegistry>());
}

// A level without the tagged stairs is valid and simply skips this step. Otherwise the old steps
// are cleared, a frame passes, and only then are new ones generated, so the two sets never stand
// together. Colours follow generation because they are meant for the new steps, and registration
// comes last, when the stairs are complete.
Engine::Task<> LoadLevelState::GenerateAndRegisterEndSequenceStairs(Engine::Scene& level) {
    SetStage("Loading stairs");
    Engine::Object* stairs = level.FindWithTag(EndSequenceStairsTag);
    if (!stairs) co_return;
    EndSequenceStairs::Generator& generator = stairs->Get<EndSequenceStairs::Generator>();
    generator.ClearAllPlacedChildren();
    // The stairs placed before go at the end of this frame.
    co_await Engine::NextFrame();
    generator.Generate();
    stairs->Get<EndSequenceStairs::ColorsUpdater>().UpdateColors();
    _gameRegistry.RegisterEndSequenceStairs(stairs);
}

Engine::Task<> LoadLevelState::RegisterEndSequenceFinish() {
    if (!_gameRegistry.EndSequenceStairs()) co_return;
    co_await Engine::NextFrame();
    // The registry is asked again because the stairs may have gone during the frame just waited.
    // The Ref holds them while their children are searched for the finish checkpoint.
    if (const Engine::Ref<Engine::Object> stairs = _gameRegistry.EndSequenceStairs()) {
        _gameRegistry.RegisterEndSequenceFinish(stairs->FindInChildren<Checkpoint>());
    }
}

Engine::Task<> LoadLevelState::LoadCameraRig(Engine::Scene& level) {
    SetStage("Loading camera");
    _gameRegistry.RegisterCameraRigSetup(co_await _gameFactory.CreteCameraRigSetup());
    _gameRegistry.RegisterCameraBrain(level.Find<Engine::CameraBrain>());
}

Engine::Task<> LoadLevelState::LoadStepHelper() {
    SetStage("Loading steps helper");
    _gameRegistry.RegisterStepHelper(co_await _gameFactory.CreteStepHelper());
}

Engine::Task<> LoadLevelState::LoadPlayer() {
    SetStage("Loading player");
    // The argument is the checkpoint to start from: a normal level always begins at 1, whereas the
    // sprint load passes the saved checkpoint.
    co_await _characterFactory.CreatePlayer(1);
}

void LoadLevelState::SetStage(const char* message) {
    _runtimeProgressService.PlayerProgress().GameLoadingProgress->SetStage(message);
}

}  // namespace CodeBase
