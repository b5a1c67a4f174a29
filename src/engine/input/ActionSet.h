#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/input/ActionData.h"
#include "engine/input/ActionMap.h"

namespace Engine {

class Input;

/// The live action maps and control schemes of one file, fed by the input system for as long as this lives.
class ActionSet {
public:
    /// Throws an `Error` for actions or bindings that do not fit; the maps start disabled.
    ActionSet(Input& input, const ActionMapsData& data);
    ActionSet(const ActionSet&) = delete;
    ActionSet& operator=(const ActionSet&) = delete;
    ~ActionSet();

    const std::string& Name() const { return _name; }
    Input& Source() const { return _input; }

    /// Throws an `Error` naming the set when there is no such map.
    ActionMap& operator[](std::string_view mapName) const;
    ActionMap* FindMap(std::string_view mapName) const;
    /// By id, by "Map/Action", or by the name of an action of any map; null when there is none.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<ActionMap>>& Maps() const { return _maps; }

    void Enable();
    void Disable();

    /// Every stored binding, map by map.
    std::vector<BindingData> Bindings() const;
    /// The first binding that agrees with every field that `mask` sets: name, id, path and action exactly, and each
    /// of its groups among the binding's. Nothing found gives no action and index -1.
    BindingMatch FindBinding(const BindingData& mask) const;

    /// Only these devices drive actions; none set for every device. Takes effect for the next change of a control.
    const std::optional<std::vector<DeviceKind>>& Devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<DeviceKind>> devices) { _devices = std::move(devices); }
    bool Admits(DeviceKind device) const;

    const std::vector<ControlSchemeData>& ControlSchemes() const { return _schemes; }
    /// The scheme of the device used last, switched when a device outside the current one is actuated; empty
    /// before any.
    const std::string& CurrentScheme() const { return _scheme; }
    Event<const std::string&> OnSchemeChanged;

    /// Only bindings of this group drive actions; empty for all of them.
    void SetBindingGroup(std::string group) { _bindingGroup = std::move(group); }
    const std::string& BindingGroup() const { return _bindingGroup; }

    // For the input system's use.
    void Feed(const ControlChange& change, std::string_view fullPath);
    void EndFrame();

private:
    void FollowScheme(DeviceKind device);

    Input& _input;
    std::string _name;
    std::vector<std::unique_ptr<ActionMap>> _maps;
    std::vector<ControlSchemeData> _schemes;
    std::string _scheme;
    std::string _bindingGroup;
    std::optional<std::vector<DeviceKind>> _devices;
};

}  // namespace Engine
