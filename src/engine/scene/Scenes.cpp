/*
 * Keeps the list of loaded scenes, with the persistent one at the front, and carries out loads,
 * unloads and destruction on it. A load adds a scene, installs the asset's context if that has not
 * been done yet, builds the objects and then raises OnLoaded. Unloading only marks a scene, which
 * stays in the list for the time being. DestroyPending later dooms the roots of marked scenes,
 * works through the doomed lists batch by batch and frees the scenes themselves.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Hooks that keep destroying or creating are cut off after this many rounds in one frame.
constexpr int MostRounds = 64;

/// "levels/Level1" is the scene "Level1".
std::string SceneName(std::string_view address) { return std::string(address.substr(address.rfind('/') + 1)); }

}  // namespace

Scenes::Scenes(Container& engineServices) : _engineServices(engineServices) { Reset(); }

Scenes::~Scenes() {
    while (!_loaded.empty()) _loaded.pop_back();
}

// A retired scene is passed over, so when "Level1" is loaded again while the old "Level1" still
// awaits its end, the name finds the new one.
Scene* Scenes::FindScene(std::string_view name) const {
    for (const auto& scene : _loaded) {
        if (scene->Name() == name && !scene->IsUnloading()) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> Scenes::Loaded() const {
    std::vector<Scene*> loaded;
    loaded.reserve(_loaded.size());
    for (const auto& scene : _loaded) loaded.push_back(scene.get());
    return loaded;
}

Task<Ref<Scene>> Scenes::LoadAsync(std::string address, LoadMode mode, Task<> activation) {
    const std::shared_ptr<SceneAsset> asset = co_await Assets::Current().LoadAsync<SceneAsset>(address);
    co_await activation;
    Ref<Scene> scene;
    if (mode == LoadMode::Single) {
        scene = &Replace(SceneName(address));
        // The scenes it replaces go at the end of this frame.
        co_await NextFrame();
        // Another single load may have retired the new scene during the wait. The Ref is null
        // then, where a plain reference would dangle.
        if (!scene) throw Error("The scene {} went before it was built", address);
    } else {
        scene = &AddScene(SceneName(address));
    }
    Build(*asset, *scene);
    co_return scene;
}

Scene& Scenes::LoadNow(std::string_view address, LoadMode mode) {
    const std::shared_ptr<SceneAsset> asset = Assets::Current().Load<SceneAsset>(address);
    Scene& scene = mode == LoadMode::Single ? Replace(SceneName(address)) : AddScene(SceneName(address));
    // The retired scenes go here rather than at the end of a frame, so their hooks have run before
    // the new objects exist.
    if (mode == LoadMode::Single) DestroyPending();
    Build(*asset, scene);
    return scene;
}

// An ordinary function around a coroutine, so the check and the mark take effect at the call
// itself.
Task<> Scenes::UnloadAsync(Ref<Scene> scene) {
    if (scene == _active || scene == &Persistent()) throw Error("{} cannot be unloaded", scene->DebugName());
    if (scene) scene->_isUnloading = true;
    return AwaitGone(scene);
}

Task<> Scenes::AwaitGone(Ref<Scene> scene) {
    co_await Until([scene] { return !scene; });
}

Object* Scenes::FindWithTag(std::string_view tag) const {
    for (const auto& scene : _loaded) {
        if (Object* found = scene->FindWithTag(tag)) return found;
    }
    return nullptr;
}

std::size_t Scenes::ObjectCount() const {
    std::size_t count = 0;
    for (const auto& scene : _loaded) count += scene->ObjectCount();
    return count;
}

void Scenes::Reset() {
    _projectServices = std::make_unique<Container>(&_engineServices);
    // Persistent() is the front of the list, so this scene must be added first, and to an empty
    // list.
    AddScene("Persistent");
    _active = &AddScene("Untitled");
    _installedContexts.clear();
}

Scene& Scenes::AddScene(std::string name) {
    _loaded.push_back(std::make_unique<Scene>(std::move(name), *_projectServices));
    return *_loaded.back();
}

Scene& Scenes::Replace(std::string name) {
    // Comes before the new scene is added, or that one would be retired with the others.
    RetireAll();
    _active = &AddScene(std::move(name));
    return *_active;
}

void Scenes::Build(const SceneAsset& asset, Scene& scene) {
    InstallContext(asset);
    BuildSceneObjects(asset, scene);
    OnLoaded(scene);
}

void Scenes::InstallContext(const SceneAsset& asset) {
    if (!asset.Context || std::ranges::find(_installedContexts, asset.Context.Address) != _installedContexts.end()) {
        return;
    }
    // Whatever the context makes while it is built survives loads with it.
    Scene* const active = std::exchange(_active, &Persistent());
    try {
        Instantiate(asset.Context, {.Services = _projectServices.get()});
    } catch (...) {
        _active = active;
        throw;
    }
    _active = active;
    // Noted only after success, so a context that threw is tried again by the next load that names
    // it.
    _installedContexts.push_back(asset.Context.Address);
}

void Scenes::RetireAll() {
    for (std::size_t i = 1; i < _loaded.size(); ++i) _loaded[i]->_isUnloading = true;
}

void Scenes::DestroyPending() {
    for (int round = 0;; ++round) {
        // Done again each round, since a hook may have made new roots in a scene that is going.
        // The roots are copied because destroying may change the list.
        for (const auto& scene : _loaded) {
            if (!scene->_isUnloading) continue;
            for (Object* root : std::vector<Object*>(scene->_roots)) root->Destroy();
        }
        if (_doomedObjects.empty() && _doomedComponents.empty()) break;
        if (round == MostRounds) {
            Log::Error("Destruction hooks went on destroying for {} rounds; the rest waits for the next frame",
                       MostRounds);
            break;
        }
        DestroyBatch();
    }
    std::erase_if(_loaded, [](const std::unique_ptr<Scene>& scene) { return scene->_isUnloading; });
}

void Scenes::DestroyBatch() {
    // Taken out of the members, so that what a hook dooms meanwhile lands in fresh lists for the
    // next round and leaves these loops undisturbed.
    const std::vector<Ref<Object>> objects = std::exchange(_doomedObjects, {});
    const std::vector<Ref<Component>> components = std::exchange(_doomedComponents, {});
    // Every hook runs before anything is freed, so that references among the doomed hold. A hook may add
    // components or children to what is doomed, so go on until none is left to run.
    for (int round = 0, hasRun = 1; hasRun && round < MostRounds; ++round) {
        // A lone component takes two passes: the first shuts it and sets this to 1, the second
        // finds it shut and ends the loop.
        hasRun = 0;
        for (const Ref<Component>& component : components) {
            if (!component || component->_isShut) continue;
            component->Shut();
            hasRun = 1;
        }
        for (const Ref<Object>& object : objects) {
            if (object && object->Shut()) hasRun = 1;
        }
    }
    // After the hooks, which may still start routines, and before the freeing, so that no routine
    // outlives its owner.
    Routines& routines = World::Current().AllRoutines();
    for (const Ref<Component>& component : components) {
        if (component) routines.StopOwnedBy(*component);
    }
    for (const Ref<Object>& object : objects) {
        if (object) routines.StopBelow(*object);
    }
    for (const Ref<Component>& component : components) {
        if (component) component->Self().Remove(*component);
    }
    // If a parent and its child are both doomed, erasing the parent frees the child too, and the
    // child's Ref is null by its turn.
    for (const Ref<Object>& object : objects) {
        if (object) object->_scene->Erase(*object);
    }
}

void Scenes::DestroyEverything() {
    // A load under way belongs to the game that ends.
    World::Current().AllRoutines().StopOwnedBy(*this);
    // Includes the persistent scene, which RetireAll spares.
    for (const auto& scene : _loaded) scene->_isUnloading = true;
    DestroyPending();
    _loaded.clear();
    // The old services go once the new scenes stand, in case one of them still asks for a scene.
    const std::unique_ptr<Container> ended = std::move(_projectServices);
    Reset();
}

}  // namespace Engine
