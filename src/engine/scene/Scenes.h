#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/System.h"

namespace Engine {

struct SceneAsset;

enum class LoadMode { Single, Additive };

/// The loaded scenes, and the one point of the frame at which objects are destroyed.
class Scenes final : public System {
public:
    explicit Scenes(Container& engineServices);
    ~Scenes() override;

    /// Where new root objects go: the scene last loaded singly. An empty one at first.
    Scene& Active() const { return *_active; }
    /// Holds the objects that survive loads.
    Scene& Persistent() const { return *_loaded.front(); }
    /// The parent of every scene's container. A scene's "context" template installs into it.
    Container& ProjectServices() { return *_projectServices; }
    Scene* FindScene(std::string_view name) const;
    std::vector<Scene*> Loaded() const;

    /// Reads the scene on the next frame, waits for `activation` if one is given, and builds it. A single load
    /// first destroys the other scenes, at the end of a frame, and builds on the frame after.
    Task<Ref<Scene>> LoadAsync(std::string address, LoadMode mode = LoadMode::Single, Task<> activation = {});
    /// For the first scene and for tests: builds at once. Not to be called from inside a frame.
    Scene& LoadNow(std::string_view address, LoadMode mode = LoadMode::Single);
    /// Its objects go at the end of this frame, and the task ends on the next. Throws for the active or the persistent
    /// scene.
    Task<> UnloadAsync(Ref<Scene> scene);

    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const auto& scene : _loaded) {
            for (T* component : scene->FindAll<T>(inactive)) found.push_back(component);
        }
        return found;
    }
    /// In any scene.
    Object* FindWithTag(std::string_view tag) const;
    std::size_t ObjectCount() const;

    Event<Scene&> OnLoaded;

private:
    friend class World;
    friend class Object;
    friend class Component;

    /// Makes the project's container and the two scenes that are there at first.
    void Reset();
    Scene& AddScene(std::string name);
    /// Retires every scene but the persistent one and makes a new, empty one active.
    Scene& Replace(std::string name);
    void Build(const SceneAsset& asset, Scene& scene);
    void InstallContext(const SceneAsset& asset);
    Task<> AwaitGone(Ref<Scene> scene);
    void RetireAll();
    void DestroyPending();
    /// Runs every hook of the doomed objects and components, then frees them.
    void DestroyBatch();
    void DestroyEverything();

    Container& _engineServices;
    std::unique_ptr<Container> _projectServices;
    std::vector<std::unique_ptr<Scene>> _loaded;
    Scene* _active = nullptr;
    std::vector<std::string> _installedContexts;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace Engine
