/*
 * Builds the game's object graph in two scopes. BootstrapInstaller fills the project's container:
 * it binds components found in its own hierarchy as ready instances and the other services as
 * types for the container to build, publishes the container through the service locator and has
 * the eager services created. GameEntryPoint then receives the state machine and enters the first
 * state, which sets the game going. SceneInstaller works for a single scene, adding that scene's
 * main camera to the container it is given.
 */
#include "app/BootstrapInstaller.h"

#include "app/ServiceLocator.h"
#include "app/debug/DebugConsoleOptions.h"
#include "app/services/LevelAdapters.h"
#include "app/services/LoadingCurtain.h"
#include "app/services/RoutineRunner.h"
#include "app/services/SceneLoadService.h"
#include "app/states/GameSatesFactory.h"
#include "character/factories/CharactersFactory.h"
#include "character/factories/GameFactory.h"
#include "character/raycasts/NearMissRaycastProvider.h"
#include "character/raycasts/PhysicsRaycastProvider.h"
#include "core/assets/AssetsProvider.h"
#include "core/configs/ConfigsService.h"
#include "core/configs/GameConfigs.h"
#include "core/input/InputService.h"
#include "core/input/PointerWorldPosition.h"
#include "core/progress/RuntimeProgress.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "core/save/SaveLoadService.h"
#include "engine/debug/Console.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "menus/missions/MissionsService.h"
#include "sdk/adapters/HalvoSDKAdsAdapter.h"
#include "sdk/adapters/RateUsOpener.h"
#include "sdk/analytics/HalvoAnalytics.h"
#include "ui/UIInstaller.h"
#include "ui/popups/PopupMessagesService.h"
#include "world/feedback/EffectsPlayer.h"
#include "world/feedback/SoundsService.h"
#include "world/feedback/VibrationsService.h"

namespace CodeBase {

// The order matters. Bindings come first, because creating the eager singletons may resolve the
// others. The locator is set before anything is created, so code that runs during creation can
// already resolve through it. The debug tools come last: they resolve the configs service, and
// DebugConsoleOptions reads the locator in its constructor.
void BootstrapInstaller::InstallBindings(Engine::Container& container) {
    BindServices(container);
    BindGameStateMachineService(container);
    InitializeServiceLocator(container);
    container.CreateEagerSingletons();
    InstallDebugTools(container);
}

void BootstrapInstaller::InstallDebugTools(Engine::Container& container) {
    const std::shared_ptr<GeneralConfig> general = container.Resolve<IConfigsService>().GetConfig<GeneralConfig>();
    // A missing general config counts as debug mode off, so the tools stay hidden.
    if (!general || !general->DebugMode()) return;
    // The keys that move between levels and stop time, the counters and the console exist only in debug mode.
    if (Engine::Object* tools = Self().FindObject("Debug")) tools->SetActive(true);
    // The lines that Options returns capture this object by plain pointer. The shared pointer
    // inside the callback keeps it alive for as long as the console holds the callback.
    auto options = std::make_shared<DebugConsoleOptions>();
    Engine::World::Current().Services().Resolve<Engine::Console>().MakeAvailable(
        Engine::DeviceKind::Keyboard, "backquote", [options] { return options->Options(); });
}

void BootstrapInstaller::BindServices(Engine::Container& container) {
    BindServiceFromComponent<IInputService, InputService>(container);
    BindServiceFromComponent<IPointerWorldPosition, PointerWorldPosition>(container);
    BindServiceFromComponent<IRoutineRunner, RoutineRunner>(container);
    BindServiceFromComponent<ILoadingCurtain, LoadingCurtain>(container);
    BindServiceFromComponent<IPhysicsRaycastProvider, PhysicsRaycastProvider>(container);
    BindServiceFromComponent<INearMissRaycastProvider, NearMissRaycastProvider>(container);
    BindServiceFromComponent<ISoundsService, SoundsService>(container);
    // The eager bindings here are built by CreateEagerSingletons during installation, whether or
    // not another service asks for them.
    container.BindEager<AssetsProvider, IAssetsProvider>();
    container.Bind<SaveLoadService, ISaveLoadService>();
    container.BindEager<PersistentProgressService, IPersistentProgressService>();
    container.BindEager<ConfigsService, IConfigsService>();
    container.Bind<SceneLoadService, ISceneLoadService>();
    container.Bind<EffectsPlayer, IEffectsPlayer>();
    container.Bind<GameFactory, IGameFactory>();
    container.Bind<Halvoro::HalvoAnalytics, IAnalyticsService>();
    container.Bind<GameRegistry, IGameRegistry>();
    container.Bind<CharacterLevel, ICharacterLevel>();
    container.Bind<LevelCharacters, ILevelCharacters>();
    container.Bind<CharactersFactory, ICharacterFactory>();
    container.Bind<PopupMessagesService, IPopupMessagesService>();
    container.Bind<VibrationsService, IVibrationsService>();
    container.Bind<MissionsService, IMissionsService>();
    container.Bind<RuntimeProgressService, IRuntimeProgressService>();
    container.Bind<Halvoro::HalvoSDKAdsAdapter, IAdsService>();
    container.Bind<Halvoro::RateUsOpener, IRateUsOpener>();
    BindUISystem(container);
}

void BootstrapInstaller::BindUISystem(Engine::Container& container) { BindUIServices(container); }

void BootstrapInstaller::BindGameStateMachineService(Engine::Container& container) {
    // Bound under its own type as well as the interface, so both resolve.
    container.Bind<GameSatesFactory, GameSatesFactory, IGameStatesFactory>();
    container.Bind<Engine::Factory<BootstrapGameState>>();
    container.Bind<Engine::Factory<LoadLevelState>>();
    container.Bind<Engine::Factory<WaitingToPlayState>>();
    container.Bind<Engine::Factory<PlayingState>>();
    container.Bind<Engine::Factory<CompletedGameState>>();
    container.Bind<Engine::Factory<FailedGameState>>();
    container.Bind<Engine::Factory<ResetState>>();
    container.Bind<Engine::Factory<EndSequenceGameState>>();
    container.Bind<Engine::Factory<SprintModeLoadState>>();
    container.Bind<Engine::Factory<SprintModeWaitingToPlayState>>();
    container.Bind<Engine::Factory<SprintModePlayingState>>();
    container.Bind<Engine::Factory<SprintModeCompletedState>>();
    container.Bind<GameStateMachine, IGameStateMachine>();
}

// Keeps the container's address and no ownership; ServiceLocatorReset clears it, since a pointer
// left behind would outlive the container.
void BootstrapInstaller::InitializeServiceLocator(Engine::Container& container) {
    ServiceLocator::_container = &container;
}

/// The locator's container goes with the game that made it.
struct ServiceLocatorReset {
    static void Reset() { ServiceLocator::_container = nullptr; }
};
const Engine::StaticReset serviceLocatorReset{&ServiceLocatorReset::Reset};

// The state is entered from within injection, so whatever BootstrapGameState resolves must be
// bound by then.
void GameEntryPoint::Construct(IGameStateMachine& gameStateMachine) {
    _gameStateMachine = &gameStateMachine;
    _gameStateMachine->Enter<BootstrapGameState>();
}

void SceneInstaller::InstallBindings(Engine::Container& container) {
    // Inactive cameras are searched too, so a main camera that is switched off at load is still
    // bound.
    for (Engine::Camera* camera : Self().OwningScene().FindAll<Engine::Camera>(Engine::Inactive::Include)) {
        if (camera->Self().Tag() == "MainCamera") {
            // The first tagged camera wins and the search ends, which keeps this to one binding.
            // With no tagged camera nothing is bound here.
            container.BindInstance<Engine::Camera>(*camera);
            return;
        }
    }
}

}  // namespace CodeBase
