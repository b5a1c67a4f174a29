/*
 * Turns changes of device controls into the values that drive a map's actions. The constructor
 * links each stored binding to its action and parses its path and processors. Feed, and Enable for
 * controls already held, update a binding's Inputs; Recompute reduces those to one processed
 * value, CombineComposite merges parts into the composite that heads them, and DriveAction passes
 * on the strongest binding of an action. EndFrame repeats the later steps for bindings with the
 * game's own processors or composites. Parts refer to their composite by index, so _bindings must
 * keep its order once built.
 */
#include "engine/input/ActionMap.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/input/ActionData.h"
#include "engine/input/ActionSet.h"
#include "engine/input/Input.h"

namespace Engine {

namespace {

// Strength without direction: (-0.5, 0) gives 0.5 and (3, 4) gives 5. With y at zero the square
// root is spared.
float Magnitude(Vec2 value) { return value.y == 0 ? std::abs(value.x) : glm::length(value); }

std::vector<std::string> SplitGroups(std::string_view text) {
    std::vector<std::string> groups;
    while (!text.empty()) {
        const std::size_t semicolon = text.find(';');
        // Empty entries are dropped, so ";Pad;;Keys" gives "Pad" and "Keys". Spaces are kept as
        // part of a name.
        if (semicolon != 0) groups.emplace_back(text.substr(0, semicolon));
        text = semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);
    }
    return groups;
}

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

ActionMap::ActionMap(ActionSet& set, const ActionMapData& data) : _set(set), _name(data.Name), _id(data.Id) {
    // The actions must exist before the bindings are read, since Find searches them.
    for (const ActionData& action : data.Actions) _actions.push_back(std::make_unique<InputAction>(*this, action));
    // The index of the composite that is open, or -1. With a composite at 0 and parts at 1 to 4,
    // the parts store 0; a plain binding at 5 sets it back to -1.
    int composite = -1;
    const InputExtensions& extensions = set.Source().Extensions;
    for (const BindingData& stored : data.Bindings) {
        Binding binding;
        binding.Stored = stored;
        binding.Processors = ParseModifiers(stored.Processors);
        CheckProcessors(binding.Processors, &extensions);
        for (const Modifier& processor : binding.Processors) {
            // Null stands for a built-in processor. The entry is pushed even then, because Process
            // reads Processors and Custom with the same index.
            binding.Custom.push_back(IsBuiltInProcessor(processor.Name) ? nullptr
                                                                        : extensions.MakeProcessor(processor));
        }
        binding.Press = ParsePressInteraction(stored.Interactions);
        binding.Groups = SplitGroups(stored.Groups);
        if (stored.IsPartOfComposite) {
            if (composite < 0) throw Error("Map \"{}\": a part of a composite comes first", _name);
            binding.Composite = composite;
            // CombineComposite looks for "up", "positive" and the like in lower case, so a stored
            // "Up" works too. A composite of the game's own also receives the lowered names.
            binding.Part = Lowered(stored.Name);
            binding.Action = _bindings[static_cast<std::size_t>(composite)].Action;
            binding.Path = ControlPath::Parse(stored.Path);
        } else {
            binding.Action = Find(stored.Action);
            if (!binding.Action) throw Error("Map \"{}\" has a binding of no action: \"{}\"", _name, stored.Action);
            if (stored.IsComposite) {
                const std::vector<Modifier> kind = ParseModifiers(stored.Path);
                binding.CompositeKind = kind.empty() ? "" : kind.front().Name;
                if (!kind.empty()) binding.CustomKind = extensions.MakeComposite(kind.front());
                // Read before the push_back below, so the size is the index this binding is about
                // to take.
                composite = static_cast<int>(_bindings.size());
            } else {
                binding.Path = ControlPath::Parse(stored.Path);
                composite = -1;
            }
        }
        _bindings.push_back(std::move(binding));
    }
}

InputAction* ActionMap::Find(std::string_view nameOrId) const {
    for (const auto& action : _actions) {
        // The first match in stored order wins. An empty id never matches, even when the text
        // searched for is empty.
        if (action->Name() == nameOrId || (!action->Id().empty() && action->Id() == nameOrId)) return action.get();
    }
    return nullptr;
}

InputAction& ActionMap::operator[](std::string_view nameOrId) const {
    if (InputAction* action = Find(nameOrId)) return *action;
    throw Error("The action map \"{}\" has no action \"{}\"", _name, nameOrId);
}

void ActionMap::Enable() {
    // A second call must not get through, or the loop below would add the held controls to Inputs
    // again.
    if (_isEnabled) return;
    _isEnabled = true;
    for (const auto& action : _actions) action->Enable();
    std::vector<InputAction*> held;
    for (Binding& binding : _bindings) {
        // A control that was pressed before the map was enabled sends no new change, so actions
        // that check their initial state pick it up here. Bindings with an empty path have no
        // control to look for.
        if (binding.Path.IsEmpty() || !binding.Action->ChecksInitialState() || !Accepts(binding, _set.BindingGroup())) {
            continue;
        }
        for (const auto& [control, value] : _set.Source().HeldControls()) {
            if (!_set.Admits(control.first) || !binding.Path.Matches(control.first, control.second)) continue;
            binding.Inputs.push_back({control.second, value, value, true});
            binding.Control = fmt::format("<{}>/{}", LayoutOf(control.first), control.second);
        }
        if (binding.Inputs.empty()) continue;
        Recompute(binding);
        if (binding.Composite >= 0) CombineComposite(static_cast<std::size_t>(binding.Composite));
        if (std::ranges::find(held, binding.Action) == held.end()) held.push_back(binding.Action);
    }
    // Driven after the loop, once per action, so that the choice between bindings sees all the
    // held controls.
    for (InputAction* action : held) DriveAction(*action);
}

void ActionMap::Disable() {
    if (!_isEnabled) return;
    _isEnabled = false;
    // Forgets what was held, composites' values included, so that enabling again starts from rest.
    // A release that arrives later finds no entry in Inputs and erases nothing.
    for (Binding& binding : _bindings) {
        binding.Inputs.clear();
        binding.Value = Vec2(0);
    }
    for (const auto& action : _actions) action->Disable();
}

void ActionMap::Feed(const ControlChange& change, std::string_view fullPath, std::string_view bindingGroup) {
    if (!_isEnabled) return;
    // Actions are gathered first and driven after the loop: one control may feed several bindings
    // of an action, which should be driven once, from their final values.
    std::vector<InputAction*> touched;
    for (Binding& binding : _bindings) {
        if (!binding.Path.Matches(change.Device, change.Control) || !Accepts(binding, bindingGroup)) continue;
        const auto input = std::ranges::find(binding.Inputs, change.Control, &CompositeControl::Control);
        // Zero means released, so Inputs holds only controls that are away from rest.
        if (change.Value == Vec2(0)) {
            if (input != binding.Inputs.end()) binding.Inputs.erase(input);
        } else if (input != binding.Inputs.end()) {
            // Once set, the flag stays until EndFrame, even if the value returns to what it was
            // within the frame.
            input->HasChangedThisFrame = input->HasChangedThisFrame || input->Value != change.Value;
            input->Value = change.Value;
        } else {
            // Both values start equal; later changes write only Value, so the other keeps the
            // reading the control came in with.
            binding.Inputs.push_back({std::string(change.Control), change.Value, change.Value, true});
        }
        binding.Control = fullPath;
        Recompute(binding);
        if (binding.Composite >= 0) CombineComposite(static_cast<std::size_t>(binding.Composite));
        if (std::ranges::find(touched, binding.Action) == touched.end()) touched.push_back(binding.Action);
    }
    for (InputAction* action : touched) {
        // Asked before each action: if driving one leads to Disable, the rest must not be driven
        // from the cleared bindings.
        if (_isEnabled) DriveAction(*action);
    }
}

void ActionMap::EndFrame() {
    // Actions end their frame even while the map is disabled; only the work on bindings stops.
    for (const auto& action : _actions) action->EndFrame();
    if (!_isEnabled) return;
    for (Binding& binding : _bindings) {
        // Cleared before the composites below are combined again, so that they see the controls as
        // no longer changing.
        for (CompositeControl& input : binding.Inputs) input.HasChangedThisFrame = false;
    }
    const long frame = _set.Source().Context().Frame;
    std::vector<InputAction*> timed;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = _bindings[i];
        // A processor sees each frame once; a composite of the game's own also sees the end of what changed.
        if (!IsTimed(i) || (binding.ProcessedFrame == frame && !binding.CustomKind)) continue;
        if (!binding.CompositeKind.empty()) {
            CombineComposite(i);
        } else if (!binding.Inputs.empty()) {
            Recompute(binding);
            if (binding.Composite >= 0) CombineComposite(static_cast<std::size_t>(binding.Composite));
        } else {
            // With nothing held there is no value to advance, and the action is not driven on this
            // binding's account.
            continue;
        }
        if (std::ranges::find(timed, binding.Action) == timed.end()) timed.push_back(binding.Action);
    }
    for (InputAction* action : timed) {
        if (_isEnabled) DriveAction(*action);
    }
}

BindingMatch ActionMap::FindBinding(const BindingData& mask) const {
    // An empty field in the mask accepts anything. The mask's processors and interactions are not
    // compared.
    const auto same = [](const std::string& wanted, const std::string& value) {
        return wanted.empty() || wanted == value;
    };
    const std::vector<std::string> groups = SplitGroups(mask.Groups);
    std::vector<int> counts(_actions.size(), 0);
    for (const Binding& binding : _bindings) {
        const InputAction& action = *binding.Action;
        const auto place =
            std::ranges::find_if(_actions, [&action](const auto& held) { return held.get() == &action; });
        // Counts the bindings of each action, whether they match or not, so the index is a place
        // in BindingsOf. For bindings of Move, Jump, Move, a match on the third gives Move with
        // index 1.
        const int index = counts[static_cast<std::size_t>(place - _actions.begin())]++;
        const bool isAction = mask.Action.empty() || mask.Action == action.Name() || mask.Action == action.Id() ||
                              mask.Action == _name + "/" + action.Name();
        const bool hasGroups = std::ranges::all_of(groups, [&binding](const std::string& group) {
            return std::ranges::find(binding.Groups, group) != binding.Groups.end();
        });
        if (isAction && hasGroups && same(mask.Name, binding.Stored.Name) && same(mask.Id, binding.Stored.Id) &&
            same(mask.Path, binding.Stored.Path)) {
            return {binding.Action, index};
        }
    }
    return {};
}

bool ActionMap::IsTimed(std::size_t index) const {
    const Binding& binding = _bindings[index];
    // Built-in processors have null entries in Custom, so they alone do not make a binding timed.
    return binding.CustomKind ||
           std::ranges::any_of(binding.Custom, [](const auto& custom) { return custom != nullptr; });
}

std::vector<BindingData> ActionMap::Bindings() const {
    std::vector<BindingData> bindings;
    for (const Binding& binding : _bindings) bindings.push_back(binding.Stored);
    return bindings;
}

std::vector<BindingData> ActionMap::BindingsOf(const InputAction& action) const {
    std::vector<BindingData> bindings;
    for (const Binding& binding : _bindings) {
        // Parts are included, since they carry their composite's action; this keeps the list in
        // step with the index from FindBinding.
        if (binding.Action == &action) bindings.push_back(binding.Stored);
    }
    return bindings;
}

bool ActionMap::Accepts(const Binding& binding, std::string_view bindingGroup) const {
    // No group means no filter. Once a group is set, a binding that lists no groups is refused.
    return bindingGroup.empty() || std::ranges::find(binding.Groups, bindingGroup) != binding.Groups.end();
}

void ActionMap::Recompute(Binding& binding) {
    Vec2 strongest{0};
    for (const CompositeControl& input : binding.Inputs) {
        // Inputs compete rather than add up: 0.4 and -0.9 give -0.9, sign kept. On a tie the
        // earlier input stays, and with no inputs zero is processed.
        if (Magnitude(input.Value) > Magnitude(strongest)) strongest = input.Value;
    }
    binding.Value = Process(binding, strongest);
}

Vec2 ActionMap::Process(Binding& binding, Vec2 value) const {
    const ProcessorContext context = _set.Source().Context();
    // Stamped even when there are no processors; EndFrame compares it to avoid a second pass in
    // the same frame.
    binding.ProcessedFrame = context.Frame;
    for (std::size_t i = 0; i < binding.Processors.size(); ++i) {
        // Processors run in stored order, each on the result of the one before, so reordering them
        // can change the value.
        value = binding.Custom[i] ? binding.Custom[i]->Process(value, context)
                                  : ApplyProcessor(binding.Processors[i], value);
    }
    return value;
}

void ActionMap::CombineComposite(std::size_t composite) {
    Binding& whole = _bindings[composite];
    const auto strongest = [this, composite](std::string_view part) {
        float most = 0;
        for (const Binding& binding : _bindings) {
            if (binding.Composite == static_cast<int>(composite) && binding.Part == part) {
                // Parts of the same name do not add up: two controls for "up" at 1 and 0.5 give 1.
                // Only strength is used; the direction comes from the part's name.
                most = std::max(most, Magnitude(binding.Value));
            }
        }
        return most;
    };
    Vec2 value{0};
    if (whole.CustomKind) {
        std::vector<CompositePart> parts;
        for (const Binding& binding : _bindings) {
            if (binding.Composite != static_cast<int>(composite)) continue;
            auto part = std::ranges::find(parts, binding.Part, &CompositePart::Name);
            if (part == parts.end()) part = parts.insert(parts.end(), CompositePart{binding.Part, {}});
            // A composite of the game's own gets the raw inputs grouped by part name, not the
            // values that Recompute processed for the parts.
            part->Controls.insert(part->Controls.end(), binding.Inputs.begin(), binding.Inputs.end());
        }
        value = whole.CustomKind->Combine(parts);
    } else if (whole.CompositeKind == "1DAxis") {
        // Opposite parts cancel: 0.75 against 0.25 gives 0.5, and two full presses give 0.
        value.x = strongest("positive") - strongest("negative");
    } else {
        value = {strongest("right") - strongest("left"), strongest("up") - strongest("down")};
        // Keeps diagonals no longer than a single direction: up and right at 1 give (1, 1), cut to
        // about (0.71, 0.71). Shorter vectors such as (0.3, 0.4) stay as they are.
        if (glm::length(value) > 1) value = glm::normalize(value);
    }
    // The composite's own processors run on the combined value, after those of its parts.
    whole.Value = Process(whole, value);
    for (const Binding& binding : _bindings) {
        if (binding.Composite == static_cast<int>(composite) && !binding.Control.empty())
            whole.Control = binding.Control;
    }
}

void ActionMap::DriveAction(InputAction& action) {
    const Binding* driver = nullptr;
    for (const Binding& binding : _bindings) {
        // Parts are passed over because their composite already holds their effect.
        if (binding.Action != &action || binding.Composite >= 0) continue;
        // The first binding stands in until a stronger one is found, so when all are at zero the
        // action is still driven, with zero. That is how a release reaches it.
        if (!driver || Magnitude(binding.Value) > Magnitude(driver->Value)) driver = &binding;
    }
    if (driver) action.Drive(driver->Value, driver->Control, driver->Press);
}

}  // namespace Engine
