/*
 * Offers scene loading by name or by scene reference, and unloading by name, scene or load handle,
 * with callbacks or with a task to await. The object keeps no list of the loads in progress; its
 * only member is the runner that it starts routines on.
 */
#pragma once

#include "core/IDestroyable.h"
#include "core/routines/IRoutineRunner.h"
#include "core/scenes/ISceneLoadService.h"

namespace CodeBase {

/// Scene loads as routines of the routine runner, so that they outlive the scene that asked for them.
class SceneLoadService final : public ISceneLoadService, public Engine::Tracked, public IService {
public:
    explicit SceneLoadService(IRoutineRunner& routineRunner) : _routineRunner(routineRunner) {}

    void Load(const std::string& name, Engine::LoadMode loadSceneMode, ProgressCallback onLoading,
              Callback onLoaded) override;
    Engine::Task<Engine::Ref<Engine::Scene>> Load(const Engine::SceneRef& sceneReference,
                                                  Engine::LoadMode loadSceneMode, ProgressCallback onLoading,
                                                  SceneCallback onLoaded) override;
    void Unload(const std::string& name, ProgressCallback onUnloading, Callback onUnloaded) override;
    void Unload(Engine::Ref<Engine::Scene> scene, ProgressCallback onUnloading, Callback onUnloaded) override;
    Engine::Task<> Unload(Engine::Ref<Engine::Scene> scene) override;
    Engine::Task<> Unload(const Engine::Task<Engine::Ref<Engine::Scene>>& handle) override;

private:
    // Serves the handle overload of `Unload`, whose reference parameter must not be used after a
    // suspension.
    Engine::Task<> UnloadAfterLoad(Engine::Task<Engine::Ref<Engine::Scene>> handle);

    // Not owned, and has to outlive this service.
    IRoutineRunner& _routineRunner;
};

}  // namespace CodeBase
