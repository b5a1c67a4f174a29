#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/TypeKey.h"

namespace Engine {

class Object;

/// A slot and its generation. The default one is never alive.
class Handle {
public:
    bool IsAlive() const { return _slot != 0 && _generations[_slot] == _generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;

    static Handle Acquire();
    void Release() const;

    static inline std::vector<std::uint32_t> _generations;
    static inline std::vector<std::uint32_t> _freeSlots;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// The base of whatever a `Ref` can point at, and so of every owner of a subscription, a routine or a tween:
/// objects, components, services and states. Main thread only.
class Tracked {
public:
    Tracked() : _handle(Handle::Acquire()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { _handle.Release(); }

    Handle Lifetime() const { return _handle; }

    /// The scene object that this is or sits on, if any.
    virtual Object* Host() const { return nullptr; }
    /// What an error message calls it.
    virtual std::string DebugName() const;

protected:
    /// Makes every `Ref` to this test false, ahead of the destructor.
    void Expire() { _handle.Release(); }

private:
    Handle _handle;
};

[[noreturn]] void ThrowDeadRef(TypeKey type);

/// A pointer that tests false once its target is destroyed, and throws when followed then.
/// `T` is a `Tracked` class or an interface of one; holding and following need only a forward declaration.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            _handle = target->Lifetime();
        } else {
            _handle = dynamic_cast<const Tracked&>(*target).Lifetime();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.Lifetime()) {}

    /// Null once the target is gone. Not to be kept beyond the frame.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    Handle Lifetime() const { return _handle; }

    explicit operator bool() const { return _handle.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_handle.IsAlive()) ThrowDeadRef(TypeKey::Of<T>());
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Logs the exception that is being handled, under its owner's name.
void ReportException(const Ref<const Tracked>& owner);

/// Runs one hook or callback, so that an exception ends only that call.
template <class Call>
void Guarded(const Ref<const Tracked>& owner, Call&& call) {
    try {
        call();
    } catch (const std::exception&) {
        ReportException(owner);
    }
}

}  // namespace Engine
