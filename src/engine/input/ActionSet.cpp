/*
 * Passes control changes from the input system to the maps of one set, and looks up maps, actions
 * and bindings across them. A set joins the input's list when built and leaves it when destroyed,
 * so the input has to outlive it. A change goes through the device filter, may then switch the
 * control scheme, and reaches the maps in stored order together with the current binding group.
 */
#include "engine/input/ActionSet.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Engine {

ActionSet::ActionSet(Input& input, const ActionMapsData& data)
    : _input(input), _name(data.Name), _schemes(data.ControlSchemes) {
    for (const ActionMapData& map : data.Maps) _maps.push_back(std::make_unique<ActionMap>(*this, map));
    // Attaching comes last: if building a map throws, the destructor does not run, and an earlier
    // attach would leave the input holding a dangling pointer.
    _input.Attach(*this);
}

ActionSet::~ActionSet() { _input.Detach(*this); }

ActionMap* ActionSet::FindMap(std::string_view mapName) const {
    for (const auto& map : _maps) {
        if (map->Name() == mapName || (!map->Id().empty() && map->Id() == mapName)) return map.get();
    }
    return nullptr;
}

ActionMap& ActionSet::operator[](std::string_view mapName) const {
    if (ActionMap* map = FindMap(mapName)) return *map;
    throw Error("The actions \"{}\" have no map \"{}\"", _name, mapName);
}

InputAction* ActionSet::FindAction(std::string_view name) const {
    // The first slash splits, and a named map that lacks the action ends the search without trying
    // the others.
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        const ActionMap* map = FindMap(name.substr(0, slash));
        return map ? map->Find(name.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : _maps) {
        if (InputAction* action = map->Find(name)) return action;
    }
    return nullptr;
}

void ActionSet::Enable() {
    for (const auto& map : _maps) map->Enable();
}

void ActionSet::Disable() {
    for (const auto& map : _maps) map->Disable();
}

std::vector<BindingData> ActionSet::Bindings() const {
    std::vector<BindingData> bindings;
    for (const auto& map : _maps) {
        std::vector<BindingData> ofMap = map->Bindings();
        bindings.insert(bindings.end(), ofMap.begin(), ofMap.end());
    }
    return bindings;
}

BindingMatch ActionSet::FindBinding(const BindingData& mask) const {
    for (const auto& map : _maps) {
        if (const BindingMatch match = map->FindBinding(mask); match.Action) return match;
    }
    return {};
}

bool ActionSet::Admits(DeviceKind device) const {
    return !_devices || std::ranges::find(*_devices, device) != _devices->end();
}

void ActionSet::Feed(const ControlChange& change, std::string_view fullPath) {
    if (!Admits(change.Device)) return;
    // A control going back to rest does not switch schemes, so letting go of a key after taking up
    // a gamepad keeps the gamepad's scheme. Switching before the maps are fed lets action
    // subscribers already see the new scheme.
    if (change.Value != Vec2(0)) FollowScheme(change.Device);
    for (const auto& map : _maps) map->Feed(change, fullPath, _bindingGroup);
}

void ActionSet::EndFrame() {
    for (const auto& map : _maps) map->EndFrame();
}

void ActionSet::FollowScheme(DeviceKind device) {
    const auto covers = [device](const ControlSchemeData& scheme) {
        return std::ranges::any_of(scheme.Devices, [device](const SchemeDeviceData& entry) {
            std::string_view layout = entry.DevicePath;
            if (layout.size() > 2 && layout.front() == '<' && layout.back() == '>') {
                layout = layout.substr(1, layout.size() - 2);
            }
            return LayoutCovers(layout, device);
        });
    };
    const auto current = std::ranges::find(_schemes, _scheme, &ControlSchemeData::Name);
    // The current scheme has precedence over list order: a device shared by two schemes does not
    // pull the set back to the first.
    if (current != _schemes.end() && covers(*current)) return;
    const auto next = std::ranges::find_if(_schemes, covers);
    // A device that no scheme covers leaves the last scheme in place, without an event.
    if (next == _schemes.end() || next->Name == _scheme) return;
    _scheme = next->Name;
    OnSchemeChanged(_scheme);
}

}  // namespace Engine
