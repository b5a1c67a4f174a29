/*
 * Loads and unloads scenes with coroutines that look at the engine's task once a frame, report
 * progress and then call back. The overloads with callbacks start such a coroutine through the
 * routine runner; those that take only a scene or a handle return a task to await instead. Any of
 * the callbacks may be empty. Progress is coarse: 0 while the operation runs, 1 once it has ended.
 */
#include "app/services/SceneLoadService.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace CodeBase {

namespace {

Engine::Scenes& AllScenes() { return Engine::World::Current().AllScenes(); }

/// The engine tells no fraction of a load: a scene is read, then built, within a frame or two.
template <class T>
float ProgressOf(const Engine::Task<T>& operation) {
    return operation.IsRunning() ? 0.0f : 1.0f;
}

Engine::Task<> LoadCor(const Engine::Tracked& /*owner*/, std::string nextScene, Engine::LoadMode loadSceneMode,
                       ISceneLoadService::ProgressCallback onLoading, ISceneLoadService::Callback onLoaded) {
    // Asking for the scene that is already active loads nothing, whatever the load mode:
    // `onLoaded` is called and `onLoading` is not.
    if (AllScenes().Active().Name() == nextScene) {
        if (onLoaded) onLoaded();
        co_return;
    }
    const Engine::Task<Engine::Ref<Engine::Scene>> load = AllScenes().LoadAsync(nextScene, loadSceneMode);
    // The wait comes before the report, so a load found finished on the third frame reports 0, 0,
    // 1.
    while (load.IsRunning()) {
        co_await Engine::NextFrame();
        if (onLoading) onLoading(ProgressOf(load));
    }
    // A failed load throws here, which ends this routine with the error logged, before `onLoaded`.
    co_await load;
    if (onLoaded) onLoaded();
}

Engine::Task<> AddressLoadCor(const Engine::Tracked& /*owner*/, Engine::Task<Engine::Ref<Engine::Scene>> handle,
                              ISceneLoadService::ProgressCallback onLoading,
                              ISceneLoadService::SceneCallback onLoaded) {
    while (handle.IsRunning()) {
        co_await Engine::NextFrame();
        if (onLoading) onLoading(ProgressOf(handle));
    }
    // A failed load throws here as well, so `onLoaded` is skipped.
    const Engine::Ref<Engine::Scene> scene = co_await handle;
    if (onLoaded) onLoaded(scene);
}

Engine::Task<> UnloadCor(const Engine::Tracked& /*owner*/, Engine::Ref<Engine::Scene> scene,
                         ISceneLoadService::ProgressCallback onUnloading, ISceneLoadService::Callback onUnloaded) {
    // An empty reference, or a scene already on its way out, counts as unloaded; the callback does
    // not wait for that other unload to end.
    if (!scene || scene->IsUnloading()) {
        if (onUnloaded) onUnloaded();
        co_return;
    }
    Engine::Task<> unload;
    try {
        unload = AllScenes().UnloadAsync(scene);
    } catch (const Engine::Error& refusal) {
        // A refusal is logged and ends the routine, with neither callback called.
        Engine::Log::Info("{} stays loaded: {}", scene->Name(), refusal.what());
        co_return;
    }
    while (unload.IsRunning()) {
        co_await Engine::NextFrame();
        if (onUnloading) onUnloading(ProgressOf(unload));
    }
    if (onUnloaded) onUnloaded();
}

}  // namespace

void SceneLoadService::Load(const std::string& name, Engine::LoadMode loadSceneMode, ProgressCallback onLoading,
                            Callback onLoaded) {
    // Name and callbacks are captured by value, since the routine runs on after this call has
    // returned.
    _routineRunner.StartRoutine(
        [=](const Engine::Tracked& owner) { return LoadCor(owner, name, loadSceneMode, onLoading, onLoaded); });
}

Engine::Task<Engine::Ref<Engine::Scene>> SceneLoadService::Load(const Engine::SceneRef& sceneReference,
                                                                Engine::LoadMode loadSceneMode,
                                                                ProgressCallback onLoading, SceneCallback onLoaded) {
    // Started here and not in the routine, so that one load serves both the returned task and the
    // callbacks.
    Engine::Task<Engine::Ref<Engine::Scene>> handle = AllScenes().LoadAsync(sceneReference.Address, loadSceneMode);
    _routineRunner.StartRoutine(
        [=](const Engine::Tracked& owner) { return AddressLoadCor(owner, handle, onLoading, onLoaded); });
    return handle;
}

void SceneLoadService::Unload(const std::string& name, ProgressCallback onUnloading, Callback onUnloaded) {
    Unload(Engine::Ref<Engine::Scene>(AllScenes().FindScene(name)), std::move(onUnloading), std::move(onUnloaded));
}

void SceneLoadService::Unload(Engine::Ref<Engine::Scene> scene, ProgressCallback onUnloading, Callback onUnloaded) {
    _routineRunner.StartRoutine(
        [=](const Engine::Tracked& owner) { return UnloadCor(owner, scene, onUnloading, onUnloaded); });
}

Engine::Task<> SceneLoadService::Unload(Engine::Ref<Engine::Scene> scene) { return AllScenes().UnloadAsync(scene); }

Engine::Task<> SceneLoadService::Unload(const Engine::Task<Engine::Ref<Engine::Scene>>& handle) {
    return UnloadAfterLoad(handle);
}

// The handle is taken by value, because the coroutine still needs it after the caller's reference
// may have gone. Awaiting it first means a scene can be given up while it is still loading.
Engine::Task<> SceneLoadService::UnloadAfterLoad(Engine::Task<Engine::Ref<Engine::Scene>> handle) {
    const Engine::Ref<Engine::Scene> scene = co_await handle;
    co_await AllScenes().UnloadAsync(scene);
}

}  // namespace CodeBase
