#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"

namespace Engine {

/// One action of a map as stored: `type` is "Button", "Value" or "PassThrough"; `processors` and `interactions`
/// are lists such as "scale(factor=2),invert" and "Press(behavior=1)".
struct ActionData {
    static void Describe(Fields<ActionData>& fields);
    void Validate(const JsonReader& source) const;

    std::string Name;
    std::string Type = "Button";
    std::string Id;
    std::string ExpectedControlType;
    std::string Processors;
    std::string Interactions;
    bool InitialStateCheck = false;
};

/// One binding as stored. A composite such as "2DVector" is followed by its parts, named "up", "down" and so on.
/// `groups` lists the control schemes' binding groups, separated by ';'.
struct BindingData {
    static void Describe(Fields<BindingData>& fields);

    std::string Name;
    std::string Id;
    std::string Path;
    std::string Interactions;
    std::string Processors;
    std::string Groups;
    std::string Action;
    bool IsComposite = false;
    bool IsPartOfComposite = false;
};

struct ActionMapData {
    static void Describe(Fields<ActionMapData>& fields);
    void Validate(const JsonReader& source) const;

    std::string Name;
    std::string Id;
    std::vector<ActionData> Actions;
    std::vector<BindingData> Bindings;
};

struct SchemeDeviceData {
    static void Describe(Fields<SchemeDeviceData>& fields);

    std::string DevicePath;  ///< Such as "<Gamepad>"; "<Pointer>" stands for the mouse, pen and touchscreen.
    bool IsOptional = false;
    bool IsOR = false;
};

struct ControlSchemeData {
    static void Describe(Fields<ControlSchemeData>& fields);

    std::string Name;
    std::string BindingGroup;
    std::vector<SchemeDeviceData> Devices;
};

/// A file of action maps and control schemes.
struct ActionMapsData {
    static constexpr std::string_view Suffixes[] = {".actions.json"};
    static void Describe(Fields<ActionMapsData>& fields);
    void Validate(const JsonReader& source) const;

    /// Throws a `DataError` naming `source` for malformed text.
    static ActionMapsData Parse(std::string_view text, std::string source);

    std::string Name;
    std::vector<ActionMapData> Maps;
    std::vector<ControlSchemeData> ControlSchemes;
};

}  // namespace Engine
