/*
 * Ties the JSON of action maps to plain structs and checks what it says. The Describe functions
 * pair stored keys with members, and the Validate functions report broken rules through the reader
 * they are given, so that a message can point at a field. Parse is the way in from text. Bindings
 * are checked as a sequence by their map, because the meaning of one depends on the actions beside
 * it and on the bindings before it.
 */
#include "engine/input/ActionData.h"

#include <algorithm>
#include <set>

#include "engine/assets/Codecs.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

/// Turns a parse failure of a modifier or path into one that names the file and place.
template <class Check>
void Checked(const JsonReader& source, std::string_view field, Check check) {
    try {
        check();
    } catch (const DataError&) {
        // Passed on unchanged; any other Error is reported afresh through Require, with the field
        // and the original message.
        throw;
    } catch (const Error& error) {
        source.Require(false, field, error.what());
    }
}

/// The game's own processors and composites, which the world's input system holds; none outside a world.
const InputExtensions* LoadingExtensions() {
    // Null has two causes: the current world binds no Input, or an Error was thrown on the way to
    // it. Callers must therefore allow for null.
    try {
        const Input* input = World::Current().Services().TryResolve<Input>();
        return input ? &input->Extensions : nullptr;
    } catch (const Error&) {
        return nullptr;
    }
}

}  // namespace

void ActionData::Describe(Fields<ActionData>& fields) {
    fields("name", &ActionData::Name)("type", &ActionData::Type)("id", &ActionData::Id)(
        "expectedControlType", &ActionData::ExpectedControlType)("processors", &ActionData::Processors)(
        "interactions", &ActionData::Interactions)("initialStateCheck", &ActionData::InitialStateCheck);
}

void ActionData::Validate(const JsonReader& source) const {
    source.Require(!Name.empty(), "name", "must not be empty");
    // The comparison is exact, so "button" in lower case is refused.
    source.Require(Type == "Button" || Type == "Value" || Type == "PassThrough", "type",
                   "must be \"Button\", \"Value\" or \"PassThrough\"");
    Checked(source, "processors", [this] { CheckProcessors(ParseModifiers(Processors)); });
    Checked(source, "interactions", [this] { ParsePressInteraction(Interactions); });
}

// There is no Validate here: whether a binding is right depends on its map's actions and its
// neighbours, so ActionMapData::Validate does the checking.
void BindingData::Describe(Fields<BindingData>& fields) {
    fields("name", &BindingData::Name)("id", &BindingData::Id)("path", &BindingData::Path)(
        "interactions", &BindingData::Interactions)("processors", &BindingData::Processors)(
        "groups", &BindingData::Groups)("action", &BindingData::Action)("isComposite", &BindingData::IsComposite)(
        "isPartOfComposite", &BindingData::IsPartOfComposite);
}

void ActionMapData::Describe(Fields<ActionMapData>& fields) {
    fields("name", &ActionMapData::Name)("id", &ActionMapData::Id)("actions", &ActionMapData::Actions)(
        "bindings", &ActionMapData::Bindings);
}

void ActionMapData::Validate(const JsonReader& source) const {
    source.Require(!Name.empty(), "name", "must not be empty");
    std::set<std::string_view> names;
    for (const ActionData& action : Actions) {
        source.Require(names.insert(action.Name).second, "actions", fmt::format("has two named \"{}\"", action.Name));
    }
    // Runs parallel to Bindings: stored[i] is the JSON that Bindings[i] came from, which lets a
    // failure point at the very binding.
    const std::vector<JsonReader> stored = source["bindings"].Items();
    bool isInComposite = false;
    const InputExtensions* extensions = LoadingExtensions();
    for (std::size_t i = 0; i < Bindings.size(); ++i) {
        const BindingData& binding = Bindings[i];
        const JsonReader& place = stored[i];
        const auto isAction = [&binding](const ActionData& action) {
            // An action may be named by its name or its id. The test for an empty id keeps a
            // binding with no action from matching an action that merely has no id.
            return action.Name == binding.Action || (!action.Id.empty() && action.Id == binding.Action);
        };
        // A part needs no valid action of its own, because ActionMap gives it the action of its
        // composite.
        if (!binding.IsPartOfComposite) {
            place.Require(std::ranges::any_of(Actions, isAction), "action",
                          fmt::format("names no action of the map: \"{}\"", binding.Action));
        }
        if (binding.IsComposite) {
            // For a composite the path is a modifier list, not a control path, and the first name
            // in it is the kind. An empty list gives "", which is none of the built-in kinds.
            const std::string kind = ParseModifiers(binding.Path).empty() ? "" : ParseModifiers(binding.Path)[0].Name;
            place.Require(kind == "2DVector" || kind == "Dpad" || kind == "1DAxis" ||
                              (extensions && extensions->HasComposite(kind)),
                          "path", "names no composite; \"2DVector\", \"1DAxis\" and those registered are known");
        } else {
            place.Require(!binding.IsPartOfComposite || isInComposite, "isPartOfComposite", "must follow a composite");
            Checked(place, "path", [&binding] { ControlPath::Parse(binding.Path); });
        }
        // Parts keep a composite open and a plain binding closes it. For composite, part, plain,
        // part the flag becomes true, true, false, so the last part is refused.
        isInComposite = binding.IsComposite || (binding.IsPartOfComposite && isInComposite);
        Checked(place, "processors",
                [&binding, extensions] { CheckProcessors(ParseModifiers(binding.Processors), extensions); });
        Checked(place, "interactions", [&binding] { ParsePressInteraction(binding.Interactions); });
    }
}

void SchemeDeviceData::Describe(Fields<SchemeDeviceData>& fields) {
    fields("devicePath", &SchemeDeviceData::DevicePath)("isOptional", &SchemeDeviceData::IsOptional)(
        "isOR", &SchemeDeviceData::IsOR);
}

// The bindingGroup is the text that a binding lists in its `groups`; ActionMap compares whole
// entries, so "Pad" does not select "Gamepad".
void ControlSchemeData::Describe(Fields<ControlSchemeData>& fields) {
    fields("name", &ControlSchemeData::Name)("bindingGroup", &ControlSchemeData::BindingGroup)(
        "devices", &ControlSchemeData::Devices);
}

void ActionMapsData::Describe(Fields<ActionMapsData>& fields) {
    fields("name", &ActionMapsData::Name)("maps", &ActionMapsData::Maps)("controlSchemes",
                                                                         &ActionMapsData::ControlSchemes);
}

void ActionMapsData::Validate(const JsonReader& source) const {
    std::set<std::string_view> names;
    for (const ActionMapData& map : Maps) {
        source.Require(names.insert(map.Name).second, "maps", fmt::format("has two named \"{}\"", map.Name));
    }
}

ActionMapsData ActionMapsData::Parse(std::string_view text, std::string source) {
    return JsonReader::Parse(text, std::move(source)).As<ActionMapsData>();
}

}  // namespace Engine
