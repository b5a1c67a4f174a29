/*
 * Runs the sprint course through its own chain of states, from loading to waiting, playing and the
 * completed window. Loading starts only after the curtain is down, then follows the same pattern
 * as a normal level: scene, containers, registry, created objects. It differs in adding two
 * distance markers and in placing the player at the saved checkpoint. The waiting state turns a
 * press into the switch to play; the playing and completed states report to analytics, and the
 * last one opens its window after a delay.
 */
#include "app/states/SprintModeStates.h"

#include "app/states/StateDelays.h"
#include "character/ICharacterFactory.h"
#include "character/IGameFactory.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "core/input/IInputService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "core/scenes/ILoadingCurtain.h"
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
#include "world/checkpoints/CheckpointsRegistry.h"

namespace CodeBase {

SprintModeLoadState::SprintModeLoadState(IGameStateMachine& gameStateMachine,
                                         IPersistentProgressService& persistentProgressService,
                                         IConfigsService& configsService, ILoadingCurtain& loadingCurtain,
                                         IGameFactory& gameFactory, ICharacterFactory& characterFactory,
                                         IUIMediator& uiMediator, IGameRegistry& gameRegistry,
                                         IPopupMessagesService& popupMessagesService)
    : _gameStateMachine(gameStateMachine),
      _persistentProgressService(persistentProgressService),
      _configsService(configsService),
      _loadingCurtain(loadingCurtain),
      _gameFactory(gameFactory),
      _characterFactory(characterFactory),
      _uiMediator(uiMediator),
      _gameRegistry(gameRegistry),
      _popupMessagesService(popupMessagesService) {}

// The curtain answers later, perhaps after the state has been left or entered again, so the
// callback carries the entry number it was made for. If it captured 5 and Exit has since raised
// `_entry` to 6, the numbers differ and no load starts. Stop must come before the copy, because it
// changes the number.
void SprintModeLoadState::Enter() {
    Stop();
    const int entry = _entry;
    _loadingCurtain.Show([this, entry] {
        if (entry == _entry) _loading = InitiateLoading();
    });
}

void SprintModeLoadState::Exit() { Stop(); }

// Covers both phases of a load: the new number cancels a curtain callback that has not run yet,
// and stopping the task ends a load already under way.
void SprintModeLoadState::Stop() {
    ++_entry;
    _loading.Stop();
}

// The factories get the level's container before anything is created with them. Ending early, for
// lack of a config, a course or a scene, never reaches the waiting state, which is the one that
// lifts the curtain.
Engine::Task<> SprintModeLoadState::InitiateLoading() {
    _popupMessagesService.ClearAll();
    const std::shared_ptr<SprintModeConfig> config = _configsService.GetConfig<SprintModeConfig>();
    // The config pointer is tested before its level is read, so a game without a sprint config
    // ends here with a warning instead of a null access.
    if (!config || !config->MainLevel) {
        Engine::Log::Warning("There is no sprint course to load");
        co_return;
    }
    const Engine::Ref<Engine::Scene> level =
        co_await Engine::World::Current().AllScenes().LoadAsync(config->MainLevel.Address, Engine::LoadMode::Single);
    if (!level) co_return;
    _gameFactory.SetContainer(level->Services());
    _characterFactory.SetContainer(level->Services());
    if (Engine::Camera* camera = Engine::Camera::Main()) _uiMediator.SetSceneCamera(*camera);
    RegisterCheckpoints(*level);
    co_await LoadCameraRig(*level);
    _gameRegistry.RegisterStepHelper(co_await _gameFactory.CreteStepHelper());
    co_await _gameFactory.CreateDistanceMarkerCurrent();
    co_await _gameFactory.CreateDistanceMarkerBest();
    // The player resumes at the checkpoint number held in the saved progress, which is read only
    // now, after the course and its checkpoints are registered.
    co_await _characterFactory.CreatePlayer(
        _persistentProgressService.PlayerProgress().CurrentCheckpointNumber.Value());
    co_await Engine::NextFrame();
    // Nothing may follow this switch: Exit stops the task that is running it.
    _gameStateMachine.Enter<SprintModeWaitingToPlayState>();
}

void SprintModeLoadState::RegisterCheckpoints(Engine::Scene& level) {
    Engine::Object* parent = level.FindWithTag(CheckpointsParentTag);
    // A course cannot be played without its checkpoints, so a missing parent is an error and not a
    // skipped step.
    if (!parent) throw Engine::Error("{} has no object tagged {}", level.Name(), CheckpointsParentTag);
    _gameRegistry.RegisterCheckpoints(&parent->Get<CheckpointsRegistry>());
}

// The rig is created by the factory and awaited, whereas the brain is looked up in the loaded
// scene, which is why the level is passed in.
Engine::Task<> SprintModeLoadState::LoadCameraRig(Engine::Scene& level) {
    _gameRegistry.RegisterCameraRigSetup(co_await _gameFactory.CreteCameraRigSetup());
    _gameRegistry.RegisterCameraBrain(level.Find<Engine::CameraBrain>());
}

SprintModeWaitingToPlayState::SprintModeWaitingToPlayState(IGameStateMachine& gameStateMachine, IUIMediator& uiMediator,
                                                           ILoadingCurtain& loadingCurtain, IInputService& inputService,
                                                           IRuntimeProgressService& runtimeProgressService)
    : _gameStateMachine(gameStateMachine),
      _uiMediator(uiMediator),
      _loadingCurtain(loadingCurtain),
      _inputService(inputService),
      _runtimeProgressService(runtimeProgressService) {}

// The handler is added last, once the curtain has been told to hide and the menu to open.
void SprintModeWaitingToPlayState::Enter() {
    _loadingCurtain.Hide(false);
    _uiMediator.OpenWindow(eUIWindows::SprintModeMainMenu, true, true);
    _inputService.OnPointerDown.Add(this, &SprintModeWaitingToPlayState::OnPointerDown);
}

void SprintModeWaitingToPlayState::Exit() {
    _inputService.OnPointerDown.Remove(this, &SprintModeWaitingToPlayState::OnPointerDown);
}

// A press counts only outside the UI, with the skin shop closed and no length tutorial active. Any
// other press leaves the handler in place for the next try.
void SprintModeWaitingToPlayState::OnPointerDown() {
    if (_runtimeProgressService.PlayerProgress().IsLengthUpgradeTutorialActive.Value() ||
        _inputService.IsPointerOverUI() || _uiMediator.IsOpen(eUIWindows::ShopSkins)) {
        return;
    }
    // Removed before the switch so that another press cannot request play twice. Exit removes it
    // again, which covers leaving the state by another way.
    _inputService.OnPointerDown.Remove(this, &SprintModeWaitingToPlayState::OnPointerDown);
    _gameStateMachine.Enter<SprintModePlayingState>();
}

SprintModePlayingState::SprintModePlayingState(IGameStateMachine& /*gameStateMachine*/,
                                               IPersistentProgressService& /*persistentProgress*/,
                                               IAnalyticsService& analyticsService, IUIMediator& /*uiMediator*/)
    : _analyticsService(analyticsService) {}

void SprintModePlayingState::Enter() {
    _analyticsService.SendProgressionEvent(eAnalyticsProgressionEvent::SprintStarted, 0, 0);
}

SprintModeCompletedState::SprintModeCompletedState(IGameStateMachine& /*gameStateMachine*/, IUIMediator& uiMediator,
                                                   ISoundsService& soundsService, IConfigsService& configsService,
                                                   IVibrationsService& vibrationsService,
                                                   IPersistentProgressService& /*persistentProgressService*/,
                                                   IRuntimeProgressService& /*runtimeProgressService*/,
                                                   IAnalyticsService& analyticsService)
    : _uiMediator(uiMediator),
      _soundsService(soundsService),
      _configsService(configsService),
      _vibrationsService(vibrationsService),
      _analyticsService(analyticsService) {}

// Any delay left from an earlier entry is dropped first, so the window opens once per entry. The
// vibration, the sound and the analytics event happen at once, while the window waits for the
// configured delay.
void SprintModeCompletedState::Enter() {
    StateDelays::Kill(*this);
    StateDelays::After(*this, _configsService.GetConfig<GeneralConfig>()->OpenCompletedWindowDelay,
                       [this] { OpenWindow(); });
    _vibrationsService.Trigger(eVibrations::FinishEnter);
    _soundsService.PlaySound(eSounds::Completed, 1);
    _analyticsService.SendProgressionEvent(eAnalyticsProgressionEvent::SprintCompleted, 0, 0);
}

// Leaving before the delay ends cancels the window, which would otherwise open over whatever state
// comes next.
void SprintModeCompletedState::Exit() { StateDelays::Kill(*this); }

// The reward sound and the second vibration belong to the window, so they come with it after the
// delay and not with the finish itself.
void SprintModeCompletedState::OpenWindow() {
    _uiMediator.OpenWindow(eUIWindows::SprintModeCompletedMenu, true, false);
    _soundsService.PlaySound(eSounds::Reward, 1);
    _vibrationsService.Trigger(eVibrations::CompletedWindowOpen);
}

}  // namespace CodeBase
