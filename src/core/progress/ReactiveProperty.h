#pragma once

#include <memory>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/base/Error.h"
#include "engine/base/Event.h"

namespace CodeBase {

/// One value that tells its subscribers about every assignment, an equal value included. Saved as
/// {"_value": ...}; the subscribers are never saved, and copying or replacing a holder does not carry them over.
template <class T>
class ReactiveProperty {
public:
    static void Describe(Engine::Fields<ReactiveProperty>& fields) { fields("_value", &ReactiveProperty::_value); }

    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}
    ReactiveProperty(const ReactiveProperty& other) : _value(other._value) {}
    ReactiveProperty& operator=(const ReactiveProperty& other) {
        _value = other._value;
        OnChanged.Clear();
        return *this;
    }

    const T& Value() const { return _value; }
    /// Notifies with the new value even when it equals the old one. A subscriber that assigns again starts a
    /// nested notification; the outer one goes on with the value that it started with.
    void SetValue(T value) {
        _value = std::move(value);
        const T notified = _value;
        OnChanged(notified);
    }
    void SetSilent(T value) { _value = std::move(value); }
    /// An editing hook: tells the subscribers the value as it is.
    void EditorOnValueChanged() { OnChanged(T(_value)); }

    Engine::Event<T> OnChanged;

protected:
    T _value{};
};

class ReactiveBool final : public ReactiveProperty<bool> {
public:
    ReactiveBool() = default;
    ReactiveBool(bool value) : ReactiveProperty(value) {}  // NOLINT: converts like the flag it holds.
    explicit operator bool() const { return Value(); }
};

class ReactiveInt final : public ReactiveProperty<int> {
public:
    ReactiveInt() = default;
    explicit ReactiveInt(int value) : ReactiveProperty(value) {}
};

class ReactiveFloat final : public ReactiveProperty<float> {
public:
    ReactiveFloat() = default;
};

/// The value of a holder that may be missing; following a missing one is an error.
inline bool ToBool(const ReactiveBool* holder) {
    if (!holder) throw Engine::Error("A missing ReactiveBool has no value");
    return holder->Value();
}

}  // namespace CodeBase
