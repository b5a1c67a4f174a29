#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"
#include "engine/input/ActionMap.h"

namespace CodeBase {

/// One action map of the game's input with its actions in table order, and the receivers registered on it.
template <class Receiver>
struct ActionMapSlot {
    using Operation = void (Receiver::*)(const Engine::InputAction& context);

    Engine::ActionMap* Map = nullptr;
    std::vector<Engine::InputAction*> Actions;
    std::span<const Operation> Operations;
    std::vector<Receiver*> Receivers;
};

/// A view of one map: its state, and the receivers whose operations hear every action's started, performed
/// and canceled events. A receiver must be an `Engine::Tracked`.
template <class Receiver>
class ActionsView {
public:
    explicit ActionsView(ActionMapSlot<Receiver>& slot) : _slot(&slot) {}

    Engine::ActionMap& Get() const { return *_slot->Map; }
    operator Engine::ActionMap&() const { return Get(); }  // NOLINT: a view stands for its map.
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().IsEnabled(); }

    /// Nothing for no receiver or one that is registered already.
    void AddCallbacks(Receiver* receiver) const {
        if (!receiver || std::ranges::find(_slot->Receivers, receiver) != _slot->Receivers.end()) return;
        _slot->Receivers.push_back(receiver);
        const Engine::Tracked* owner = OwnerOf(receiver);
        for (std::size_t i = 0; i < _slot->Actions.size(); ++i) {
            const auto call = [receiver, operation = _slot->Operations[i]](const Engine::InputAction& context) {
                (receiver->*operation)(context);
            };
            Engine::InputAction& action = *_slot->Actions[i];
            action.OnStarted.Add(owner, call);
            action.OnPerformed.Add(owner, call);
            action.OnCanceled.Add(owner, call);
        }
    }
    void UnregisterCallbacks(Receiver* receiver) const {
        if (!receiver) return;
        const Engine::Tracked* owner = OwnerOf(receiver);
        for (Engine::InputAction* action : _slot->Actions) {
            action->OnStarted.RemoveAll(owner);
            action->OnPerformed.RemoveAll(owner);
            action->OnCanceled.RemoveAll(owner);
        }
    }
    /// Unregisters only a receiver that was registered.
    void RemoveCallbacks(Receiver* receiver) const {
        if (std::erase(_slot->Receivers, receiver) > 0) UnregisterCallbacks(receiver);
    }
    /// Leaves the given receiver as the only one.
    void SetCallbacks(Receiver* receiver) const {
        for (Receiver* registered : _slot->Receivers) UnregisterCallbacks(registered);
        _slot->Receivers.clear();
        AddCallbacks(receiver);
    }

protected:
    Engine::InputAction& Action(std::size_t index) const { return *_slot->Actions[index]; }

private:
    static const Engine::Tracked* OwnerOf(Receiver* receiver) {
        const auto* owner = dynamic_cast<const Engine::Tracked*>(receiver);
        if (!owner) throw Engine::Error("An input receiver must be tracked");
        return owner;
    }

    ActionMapSlot<Receiver>* _slot;
};

}  // namespace CodeBase
