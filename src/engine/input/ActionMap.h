#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ActionData.h"
#include "engine/input/Controls.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputExtensions.h"

namespace Engine {

class ActionSet;

/// Where `FindBinding` found a binding: its action and its index among that action's bindings.
struct BindingMatch {
    InputAction* Action = nullptr;
    int Index = -1;
};

/// A named group of actions and the bindings that drive them, enabled and disabled together.
class ActionMap {
public:
    ActionMap(ActionSet& set, const ActionMapData& data);
    ActionMap(const ActionMap&) = delete;
    ActionMap& operator=(const ActionMap&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    ActionSet& Set() const { return _set; }

    /// Enabling checks the actions that ask for it against the controls as they are, so a held press performs.
    void Enable();
    void Disable();
    bool IsEnabled() const { return _isEnabled; }

    /// Throws an `Error` naming the map when there is no such action.
    InputAction& operator[](std::string_view nameOrId) const;
    /// Null when there is no such action.
    InputAction* Find(std::string_view nameOrId) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
    /// The bindings as stored, composites and their parts included, in their stored order.
    std::vector<BindingData> Bindings() const;
    /// The stored bindings of one action, in order; `FindBinding`'s index counts in this list.
    std::vector<BindingData> BindingsOf(const InputAction& action) const;
    /// The first binding in stored order that agrees with every field that `mask` sets: name, id, path and action
    /// (by name, id or "Map/Action") exactly, and each of its groups among the binding's.
    BindingMatch FindBinding(const BindingData& mask) const;

    // For the action set's use.
    void Feed(const ControlChange& change, std::string_view fullPath, std::string_view bindingGroup);
    void EndFrame();

private:
    struct Binding {
        BindingData Stored;
        ControlPath Path;
        std::vector<Modifier> Processors;
        /// Beside `Processors`: the game's own processor at that place, or null for a built-in one.
        std::vector<std::unique_ptr<CustomProcessor>> Custom;
        std::unique_ptr<CustomComposite> CustomKind;
        long ProcessedFrame = -1;
        std::optional<PressBehavior> Press;
        std::vector<std::string> Groups;
        InputAction* Action = nullptr;
        std::string CompositeKind;  ///< Such as "2DVector" on a composite; empty on the rest.
        int Composite = -1;         ///< On a part, the index of its composite.
        std::string Part;           ///< On a part: "up", "down", "left", "right", "negative" or "positive".
        /// The raw values of the controls that it matches and that are not at rest; a wildcard matches several.
        std::vector<CompositeControl> Inputs;
        Vec2 Value{0};
        std::string Control;
    };

    bool Accepts(const Binding& binding, std::string_view bindingGroup) const;
    void Recompute(Binding& binding);
    Vec2 Process(Binding& binding, Vec2 value) const;
    /// Processed again each frame: those with processors of the game's own, and composites of its own.
    bool IsTimed(std::size_t index) const;
    void CombineComposite(std::size_t composite);
    void DriveAction(InputAction& action);

    ActionSet& _set;
    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<Binding> _bindings;
    bool _isEnabled = false;
};

}  // namespace Engine
