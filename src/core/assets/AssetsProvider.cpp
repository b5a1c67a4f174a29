/*
 * Answers repeated loads of a key from a cache of finished operations and lists each operation it
 * starts under its key. Asynchronous and synchronous loads share both maps, so either kind can
 * answer the other.
 */
#include "core/assets/AssetsProvider.h"

#include <utility>

namespace CodeBase {

IAssetsProvider::AssetOperation AssetsProvider::LoadTracked(std::string key, StartLoad start) {
    if (const auto cached = _completedCache.find(key); cached != _completedCache.end()) {
        co_return cached->second.Result();
    }
    const AssetOperation handle = start();
    // Listed before the wait, so TrackedCount includes a load that is still running; a cache hit
    // above adds nothing.
    _handles[key].push_back(handle);
    // Two loads of one key that overlap each start their own operation; the one that finishes last stays cached.
    LoadedAsset asset = co_await handle;
    _completedCache.insert_or_assign(std::move(key), handle);
    co_return asset;
}

LoadedAsset AssetsProvider::LoadTrackedSync(std::string key, StartSyncLoad load) {
    if (const auto cached = _completedCache.find(key); cached != _completedCache.end()) return cached->second.Result();
    LoadedAsset asset = load();
    Engine::Completion<LoadedAsset> done;
    // Wraps the loaded asset in a task that is already complete, the form in which the cache keeps
    // asynchronous loads.
    done.Complete(asset);
    _completedCache.insert_or_assign(key, done.AsTask());
    _handles[key].push_back(done.AsTask());
    return asset;
}

void AssetsProvider::ReleaseAll() {
    for (auto& [key, handles] : _handles) {
        for (AssetOperation& handle : handles) handle = {};
    }
    _completedCache.clear();
    _handles.clear();
}

int AssetsProvider::TrackedCount(const std::string& key) const {
    const auto found = _handles.find(key);
    return found == _handles.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace CodeBase
