#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class Container;

/// One behaviour of an object. Stored fields are listed in `static void Describe(Fields<T>&)`, and services arrive
/// in `void Construct(IService&...)` before any hook runs. Override the hooks privately.
class Component : public Tracked {
public:
    /// The object that carries it, which is also its transform.
    Object& Self() const { return *_object; }

    /// A component of the same object, by class or interface. `Get` throws where `Find` gives null.
    template <class T>
    T& Get() const;
    template <class T>
    T* Find() const;
    /// On this object or an active one below it, depth first.
    template <class T>
    T& GetInChildren() const;
    /// On this object or the nearest above it.
    template <class T>
    T& GetInParent() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between `WhenEnabled` and `WhenDisabled`.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Removes this component alone, at the end of the frame. `Self().Destroy()` removes the object.
    void DestroyComponent();
    bool IsPendingDestruction() const;

    Tweener Tweens() const { return Tweener(*this); }
    void StopAllRoutines() const;

    Object* Host() const final { return _object; }
    std::string DebugName() const final;

private:
    friend class Object;
    friend class HookLists;
    friend class Scenes;

    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first per-frame hook.
    virtual void WhenStarted() {}
    // A per-frame hook that is not overridden takes the component off that hook's list.
    virtual void EveryPhysicsStep() { _unusedHooks |= PhysicsStepHook; }
    virtual void EveryFrame() { _unusedHooks |= FrameHook; }
    virtual void AfterFrame() { _unusedHooks |= AfterFrameHook; }
    virtual void WhenDisabled() {}
    /// Only after `WhenCreated`. References to whatever is destroyed along with it still hold.
    virtual void WhenDestroyed() {}

    void Create();
    /// Runs `WhenEnabled` or `WhenDisabled` if its state calls for it.
    void UpdateLiveness();
    void Shut();

    static constexpr std::uint8_t PhysicsStepHook = 1;
    static constexpr std::uint8_t FrameHook = 2;
    static constexpr std::uint8_t AfterFrameHook = 4;

    Object* _object = nullptr;
    std::uint8_t _unusedHooks = 0;
    std::uint8_t _listedHooks = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isPendingDestruction = false;
    bool _isShut = false;
};

/// Binds services in its scene's container, before anything in the scene is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Engine
