#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/TypeKey.h"
#include "engine/routines/Task.h"
#include "engine/scene/Object.h"

namespace CodeBase {

/// A finished load, with the type it was loaded as, so that a later load of its key as another type gets nothing.
struct LoadedAsset {
    template <class T>
    static LoadedAsset Of(std::shared_ptr<T> asset) {
        return {std::move(asset), Engine::TypeKey::Of<T>()};
    }

    template <class T>
    std::shared_ptr<T> As() const {
        return Type == Engine::TypeKey::Of<T>() ? std::static_pointer_cast<T>(Asset) : nullptr;
    }

    std::shared_ptr<void> Asset;
    Engine::TypeKey Type = Engine::TypeKey::Of<void>();
};

/// The game's one gateway to loading assets. The plain loads are tracked: a key that has finished loading is
/// answered from a cache until `ReleaseAll`. The persistent loads are not; their callers keep or drop the handles.
/// A key is the address for loads by address and "ref:" and the address for loads by reference, so that the two
/// are cached apart.
class IAssetsProvider : public Engine::Tracked {
public:
    using AssetOperation = Engine::Task<LoadedAsset>;

    virtual ~IAssetsProvider() = default;

    template <class T>
    Engine::AssetHandle<T> Load(const Engine::AssetRef<T>& reference) {
        return Typed<T>(*this, LoadTracked(ReferenceKey(reference), Starter<T>(reference.Address)));
    }
    template <class T>
    Engine::AssetHandle<T> Load(const std::string& address) {
        return Typed<T>(*this, LoadTracked(address, Starter<T>(address)));
    }

    template <class T>
    Engine::AssetHandle<T> LoadPersistent(const Engine::AssetRef<T>& reference) {
        return Engine::Assets::Current().LoadAsync<T>(reference.Address);
    }
    template <class T>
    Engine::AssetHandle<T> LoadPersistent(const std::string& address) {
        return Engine::Assets::Current().LoadAsync<T>(address);
    }

    /// Every asset of the type under the top folder `label`, in the order of their names.
    template <class T>
    Engine::Task<std::vector<std::shared_ptr<T>>> LoadByLabelPersistent(const std::string& label) {
        return Engine::Assets::Current().LoadWithLabelAsync<T>(label);
    }
    /// The same, waited for on the spot.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadByLabelPersistentSync(const std::string& label) {
        return Engine::Assets::Current().LoadWithLabel<T>(label);
    }

    /// Waits on the spot; null when the key was loaded as another type.
    template <class T>
    std::shared_ptr<T> LoadSync(const Engine::AssetRef<T>& reference) {
        return LoadTrackedSync(ReferenceKey(reference), SyncStarter<T>(reference.Address)).template As<T>();
    }
    template <class T>
    std::shared_ptr<T> LoadSync(const std::string& address) {
        return LoadTrackedSync(address, SyncStarter<T>(address)).template As<T>();
    }

    /// Drops every tracked handle, key by key and in the order started, and empties the cache.
    virtual void ReleaseAll() = 0;

    /// Lets go of an asset; it is freed once nobody else holds it.
    template <class T>
    void Release(std::shared_ptr<T>& asset) {
        asset.reset();
    }
    /// Destroys an object made from a loaded template.
    void ReleaseInstance(Engine::Object& instance) { instance.Destroy(); }
    /// For the handles of persistent loads: the cache and the tracked lists are not touched.
    template <class T>
    void ReleaseHandle(Engine::AssetHandle<T>& handle) {
        handle.Stop();
        handle = {};
    }

protected:
    using StartLoad = std::function<AssetOperation()>;
    using StartSyncLoad = std::function<LoadedAsset()>;

    virtual AssetOperation LoadTracked(std::string key, StartLoad start) = 0;
    virtual LoadedAsset LoadTrackedSync(std::string key, StartSyncLoad load) = 0;

private:
    template <class T>
    static std::string ReferenceKey(const Engine::AssetRef<T>& reference) {
        return "ref:" + reference.Address;
    }

    template <class T>
    StartLoad Starter(std::string address) {
        return [this, address] { return Start<T>(*this, address); };
    }
    template <class T>
    static StartSyncLoad SyncStarter(std::string address) {
        return [address] { return LoadedAsset::Of(Engine::Assets::Current().Load<T>(address)); };
    }

    template <class T>
    static AssetOperation Start(const Engine::Tracked& /*owner*/, std::string address) {
        co_return LoadedAsset::Of(co_await Engine::Assets::Current().LoadAsync<T>(address));
    }
    template <class T>
    static Engine::AssetHandle<T> Typed(const Engine::Tracked& /*owner*/, AssetOperation load) {
        co_return (co_await load).template As<T>();
    }
};

}  // namespace CodeBase
