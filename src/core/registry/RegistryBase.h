#pragma once

#include <algorithm>
#include <vector>

#include "common/collections/ListExtensions.h"
#include "core/IDestroyable.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"

namespace CodeBase {

/// Scene components kept in the order registered; a destroyed one unregisters itself. `T` is a component that is
/// also an `IDestroyable`.
template <class T>
class RegistryBase : public Engine::Tracked {
public:
    ~RegistryBase() override = default;

    int Count() const { return static_cast<int>(_registry.size()); }

    /// Once: a second registration of the same entry is ignored.
    void Register(T& entry) {
        if (std::ranges::find(_registry, &entry) != _registry.end()) return;
        _registry.push_back(&entry);
        OnRegistered(entry);
    }

    void Unregister(T& entry) {
        const auto found = std::ranges::find(_registry, &entry);
        if (found == _registry.end()) return;
        OnUnregistered(entry);
        _registry.erase(std::ranges::find(_registry, &entry));
    }

    /// Destroys every entry's object, the last first, and forgets them all.
    void CleanAll() {
        for (auto entry = _registry.rbegin(); entry != _registry.rend(); ++entry) (*entry)->Self().Destroy();
        _registry.clear();
    }

    T* GetClosest(Engine::Vec3 point) const { return ListExtensions::GetClosest(_registry, point); }
    T* GetFirst() const { return _registry.empty() ? nullptr : _registry.front(); }

protected:
    virtual void OnRegistered(T& entry) {
        static_cast<IDestroyable&>(entry).OnDestroyed.Add(this, &RegistryBase::Forget);
    }
    virtual void OnUnregistered(T& entry) {
        static_cast<IDestroyable&>(entry).OnDestroyed.Remove(this, &RegistryBase::Forget);
    }

private:
    void Forget(IDestroyable& destroyed) {
        const auto found = std::ranges::find_if(
            _registry, [&destroyed](T* entry) { return static_cast<IDestroyable*>(entry) == &destroyed; });
        if (found != _registry.end()) Unregister(**found);
    }

    /// Entries unregister on destruction, so none is followed after its object went.
    std::vector<T*> _registry;
};

}  // namespace CodeBase
