#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/routines/Task.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace CodeBase {

/// Loads and unloads scenes as routines, reporting progress once a frame. A load that fails is logged and never
/// reports itself loaded. Every callback may be empty.
class ISceneLoadService {
public:
    using ProgressCallback = std::function<void(float progress01)>;
    using Callback = std::function<void()>;
    using SceneCallback = std::function<void(Engine::Ref<Engine::Scene>)>;

    virtual ~ISceneLoadService() = default;

    /// By name; the scene that is already active is not loaded again, and `onLoaded` runs at once.
    virtual void Load(const std::string& name, Engine::LoadMode loadSceneMode, ProgressCallback onLoading,
                      Callback onLoaded) = 0;
    /// By reference; the handle may be awaited, or kept to unload the scene.
    virtual Engine::Task<Engine::Ref<Engine::Scene>> Load(const Engine::SceneRef& sceneReference,
                                                          Engine::LoadMode loadSceneMode, ProgressCallback onLoading,
                                                          SceneCallback onLoaded) = 0;
    /// A scene that is not loaded counts as unloaded at once; one that cannot be unloaded calls nothing.
    virtual void Unload(const std::string& name, ProgressCallback onUnloading, Callback onUnloaded) = 0;
    virtual void Unload(Engine::Ref<Engine::Scene> scene, ProgressCallback onUnloading, Callback onUnloaded) = 0;
    virtual Engine::Task<> Unload(Engine::Ref<Engine::Scene> scene) = 0;
    /// Unloads the scene that the handle of a load by reference brought.
    virtual Engine::Task<> Unload(const Engine::Task<Engine::Ref<Engine::Scene>>& handle) = 0;
};

}  // namespace CodeBase
