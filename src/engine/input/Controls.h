#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class InputExtensions;

enum class DeviceKind : std::uint8_t { Mouse, Pen, Touchscreen, Keyboard, Gamepad, Joystick };

/// "Mouse", "Touchscreen" and so on, as bindings name them between angle brackets.
std::string_view LayoutOf(DeviceKind device);
/// Whether a layout named by a binding or a scheme covers the device; "Pointer" covers the mouse, pen and touches.
bool LayoutCovers(std::string_view layout, DeviceKind device);

/// One control's new value as a device reports it: 0 or 1 for a button, x alone for an axis, x and y for a stick
/// or a position (screen pixels from the bottom left).
struct ControlChange {
    DeviceKind Device = DeviceKind::Mouse;
    std::string_view Control;  ///< Such as "leftButton", "touch0/press", "leftStick/up" or "space".
    Vec2 Value;
};

/// A binding's path such as "<Mouse>/leftButton", "<Touchscreen>/touch*/press" or "*/{Submit}". Names compare
/// without regard to case and '*' stands for any run of characters.
class ControlPath {
public:
    /// Empty text binds nothing. Throws an `Error` for a path without a device and a control.
    static ControlPath Parse(std::string_view text);

    bool IsEmpty() const { return _layout.empty(); }
    bool Matches(DeviceKind device, std::string_view control) const;

private:
    std::string _layout;
    std::string _control;
};

/// A processor or interaction with its parameters, as in "scale(factor=2)" or "Press(behavior=1)".
struct Modifier {
    std::string Name;
    std::vector<std::pair<std::string, float>> Parameters;  ///< true and false read as 1 and 0.

    float Parameter(std::string_view name, float fallback) const;
};

/// Reads "a(x=1),b"; throws an `Error` for malformed text.
std::vector<Modifier> ParseModifiers(std::string_view text);

/// Throws an `Error` for a processor that is neither built in nor among `extensions`.
void CheckProcessors(const std::vector<Modifier>& processors, const InputExtensions* extensions = nullptr);
bool IsBuiltInProcessor(std::string_view name);
/// Built-in processors only; the others leave the value as it is.
Vec2 ApplyProcessor(const Modifier& processor, Vec2 value);
Vec2 ApplyProcessors(const std::vector<Modifier>& processors, Vec2 value);

/// When a "Press" interaction performs: on the press, on the release, or on both.
enum class PressBehavior : std::uint8_t { PressOnly, ReleaseOnly, PressAndRelease };

/// The press behaviour that interactions ask for, none for an empty list; throws an `Error` for any other.
std::optional<PressBehavior> ParsePressInteraction(std::string_view text);

}  // namespace Engine
