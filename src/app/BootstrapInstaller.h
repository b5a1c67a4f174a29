#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace CodeBase {

class IGameStateMachine;

/// The composition root: binds every service of the game, once, in the project's container, which lives for the
/// whole run. The components that serve as services sit on its object or below it.
class BootstrapInstaller final : public Engine::Installer {
public:
    static void Describe(Engine::Fields<BootstrapInstaller>&) {}

    void InstallBindings(Engine::Container& container) override;

private:
    void BindServices(Engine::Container& container);
    static void BindGameStateMachineService(Engine::Container& container);
    /// The UI mediator, seen project-wide, over a sub-container of its own.
    static void BindUISystem(Engine::Container& container);
    static void InitializeServiceLocator(Engine::Container& container);
    /// In debug mode only: wakes the "Debug" child and lets the developer's console open.
    void InstallDebugTools(Engine::Container& container);

    /// The first such component on this object or below it, as that very instance.
    template <class TContract, class TComponent>
    void BindServiceFromComponent(Engine::Container& container) {
        container.BindInstance<TContract>(GetInChildren<TComponent>());
    }
};

/// Starts the game by entering the boot state, once it is injected after the installation.
class GameEntryPoint final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameEntryPoint>&) {}

    void Construct(IGameStateMachine& gameStateMachine);

private:
    IGameStateMachine* _gameStateMachine = nullptr;
};

/// Binds a level scene's main camera in the scene's own container, for the level objects that draw by it.
class SceneInstaller final : public Engine::Installer {
public:
    static void Describe(Engine::Fields<SceneInstaller>&) {}

    void InstallBindings(Engine::Container& container) override;
};

}  // namespace CodeBase
