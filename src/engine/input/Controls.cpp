/*
 * Turns binding text into paths, processors and press interactions, tests controls against the
 * paths and runs values through the processors. Parsing does the checking and throws on malformed
 * text, while matching and processing work on the parsed forms and report no errors. Processor
 * lists and interactions share one grammar, and device layouts and control names share one
 * wildcard matcher.
 */
#include "engine/input/Controls.h"

#include <array>
#include <cctype>
#include <charconv>

#include "engine/base/Error.h"
#include "engine/input/InputExtensions.h"

namespace Engine {

namespace {

// LayoutOf indexes this by the enum's value, so the order has to follow DeviceKind.
constexpr std::array<std::string_view, 6> Layouts = {"Mouse", "Pen", "Touchscreen", "Keyboard", "Gamepad", "Joystick"};

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

/// Case-insensitive glob with '*' only.
bool Glob(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= text.size(); ++skip) {
            if (Glob(pattern.substr(1), text.substr(skip))) return true;
        }
        return false;
    }
    return !text.empty() && Lower(pattern.front()) == Lower(text.front()) && Glob(pattern.substr(1), text.substr(1));
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

float ParseValue(std::string_view text, std::string_view whole) {
    if (text == "true") return 1;
    if (text == "false") return 0;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to use up the whole text, so "2x" is refused rather than read as 2, and so is
    // an empty value.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Error("\"{}\" has a parameter that is not a number: \"{}\"", whole, text);
    }
    return value;
}

Vec2 Clamped(Vec2 value, float min, float max) {
    return {std::clamp(value.x, min, max), std::clamp(value.y, min, max)};
}

/// Maps a magnitude in [min, max] onto [0, 1]: below min is nothing, above max is full.
float Deadzoned(float magnitude, float min, float max) {
    if (magnitude < min) return 0;
    // With the limits 0.125 and 0.925, a magnitude of 0.5 gives 0.375 / 0.8, about 0.47, so output
    // rises from 0 at the edge without a jump. When max is not above min, anything that reaches
    // min counts as full, which avoids dividing by zero.
    return max > min ? Clamp01((magnitude - min) / (max - min)) : 1;
}

}  // namespace

std::string_view LayoutOf(DeviceKind device) { return Layouts[static_cast<std::size_t>(device)]; }

bool LayoutCovers(std::string_view layout, DeviceKind device) {
    if (layout == "*") return true;
    // The pattern has no star, so this is a comparison without regard to case. "Pointer" is not in
    // Layouts, so the glob below could not find it.
    if (Glob("Pointer", layout))
        return device == DeviceKind::Mouse || device == DeviceKind::Pen || device == DeviceKind::Touchscreen;
    return Glob(layout, LayoutOf(device));
}

ControlPath ControlPath::Parse(std::string_view text) {
    ControlPath path;
    text = Trim(text);
    if (text.empty()) return path;
    const std::size_t slash = text.find('/');
    // The first slash separates device from control, so "<Touchscreen>/touch0/press" keeps
    // "touch0/press" as its control. Both sides need text, which also makes the front() and back()
    // calls below valid.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == text.size()) {
        throw Error("\"{}\" is not a control path such as \"<Mouse>/leftButton\"", text);
    }
    std::string_view layout = text.substr(0, slash);
    if (layout.front() == '<' && layout.back() == '>' && layout.size() > 2) {
        layout = layout.substr(1, layout.size() - 2);
    } else if (layout != "*") {
        throw Error("\"{}\" names its device neither as <Layout> nor as *", text);
    }
    path._layout = layout;
    path._control = text.substr(slash + 1);
    return path;
}

bool ControlPath::Matches(DeviceKind device, std::string_view control) const {
    if (IsEmpty() || !LayoutCovers(_layout, device)) return false;
    // Usages name the control that plays a role on a device rather than the control itself.
    if (Glob("{Submit}", _control)) return device == DeviceKind::Gamepad && Glob("buttonSouth", control);
    if (Glob("{Cancel}", _control)) return device == DeviceKind::Gamepad && Glob("buttonEast", control);
    return Glob(_control, control);
}

float Modifier::Parameter(std::string_view name, float fallback) const {
    for (const auto& [key, value] : Parameters) {
        if (key == name) return value;
    }
    return fallback;
}

std::vector<Modifier> ParseModifiers(std::string_view text) {
    std::vector<Modifier> modifiers;
    std::string_view rest = text;
    while (!Trim(rest).empty()) {
        rest = Trim(rest);
        // Whichever of '(' and ',' comes first ends the name. For "a(x=1),b" the first pass stops
        // at '(' and reads x as 1, and the second finds neither mark and takes "b" as the whole
        // rest. A trailing comma is accepted, but "a,,b" throws because its second name is empty.
        const std::size_t open = rest.find_first_of("(,");
        Modifier modifier{std::string(Trim(rest.substr(0, open))), {}};
        if (modifier.Name.empty()) throw Error("\"{}\" has a modifier without a name", text);
        if (open != std::string_view::npos && rest[open] == '(') {
            const std::size_t close = rest.find(')', open);
            if (close == std::string_view::npos) throw Error("\"{}\" is missing a ')'", text);
            std::string_view list = rest.substr(open + 1, close - open - 1);
            while (!Trim(list).empty()) {
                const std::size_t comma = list.find(',');
                const std::string_view pair = list.substr(0, comma);
                const std::size_t equals = pair.find('=');
                if (equals == std::string_view::npos) throw Error("\"{}\" has a parameter without '='", text);
                modifier.Parameters.emplace_back(std::string(Trim(pair.substr(0, equals))),
                                                 ParseValue(Trim(pair.substr(equals + 1)), text));
                list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
            }
            rest = rest.substr(close + 1);
            rest = Trim(rest);
            if (!rest.empty() && rest.front() != ',') throw Error("\"{}\" needs a ',' between modifiers", text);
        } else {
            // The comma stays at the front here, so that the step below removes it for modifiers
            // with and without parentheses alike.
            rest = open == std::string_view::npos ? std::string_view() : rest.substr(open);
        }
        if (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
        modifiers.push_back(std::move(modifier));
    }
    return modifiers;
}

// Keep these names in step with the branches of ApplyProcessor: a name listed here without a
// branch would pass CheckProcessors and then leave values unchanged.
constexpr std::array<std::string_view, 9> BuiltInProcessors = {
    "scale",     "scaleVector2",     "invert",       "invertVector2", "clamp",
    "normalize", "normalizeVector2", "axisDeadzone", "stickDeadzone"};

bool IsBuiltInProcessor(std::string_view name) {
    return std::ranges::find(BuiltInProcessors, name) != BuiltInProcessors.end();
}

void CheckProcessors(const std::vector<Modifier>& processors, const InputExtensions* extensions) {
    for (const Modifier& processor : processors) {
        if (!IsBuiltInProcessor(processor.Name) && !(extensions && extensions->HasProcessor(processor.Name))) {
            throw Error("There is no processor \"{}\"", processor.Name);
        }
    }
}

Vec2 ApplyProcessor(const Modifier& p, Vec2 value) {
    if (p.Name == "scale") {
        value *= p.Parameter("factor", 1);
    } else if (p.Name == "scaleVector2") {
        value *= Vec2(p.Parameter("x", 1), p.Parameter("y", 1));
    } else if (p.Name == "invert") {
        value = -value;
    } else if (p.Name == "invertVector2") {
        // Both flags default to 1, so without parameters both axes flip; invertY=0 leaves y as it
        // was.
        value *= Vec2(p.Parameter("invertX", 1) != 0 ? -1 : 1, p.Parameter("invertY", 1) != 0 ? -1 : 1);
    } else if (p.Name == "clamp") {
        value = Clamped(value, p.Parameter("min", 0), p.Parameter("max", 1));
    } else if (p.Name == "normalize") {
        const float min = p.Parameter("min", 0);
        const float max = p.Parameter("max", 1);
        // The result is not clamped: with min=0 and max=10, 5 becomes 0.5 and 15 becomes 1.5. An
        // empty range gives 0, and y passes through untouched.
        value.x = max > min ? (value.x - min) / (max - min) : 0;
    } else if (p.Name == "normalizeVector2") {
        const float length = glm::length(value);
        value = length > 1e-6f ? value / length : Vec2();
    } else if (p.Name == "axisDeadzone") {
        const float magnitude = Deadzoned(std::abs(value.x), p.Parameter("min", 0.125f), p.Parameter("max", 0.925f));
        // The deadzone works on the magnitude, so the sign is put back here: -0.5 becomes about
        // -0.47 with the default limits.
        value.x = std::copysign(magnitude, value.x);
    } else if (p.Name == "stickDeadzone") {
        // The deadzone acts on the stick's length rather than on each axis, which keeps its
        // direction. With the defaults, (0.3, 0.4) has length 0.5 and becomes about (0.28, 0.375).
        // The tiny threshold below keeps a centred stick from dividing by zero.
        const float length = glm::length(value);
        const float magnitude = Deadzoned(length, p.Parameter("min", 0.125f), p.Parameter("max", 0.925f));
        value = length > 1e-6f ? value / length * magnitude : Vec2();
    }
    return value;
}

Vec2 ApplyProcessors(const std::vector<Modifier>& processors, Vec2 value) {
    // Each processor takes the previous one's result, so order matters: 0.7 through
    // "scale(factor=2),clamp" gives 1, and through "clamp,scale(factor=2)" gives 1.4.
    for (const Modifier& processor : processors) value = ApplyProcessor(processor, value);
    return value;
}

std::optional<PressBehavior> ParsePressInteraction(std::string_view text) {
    const std::vector<Modifier> interactions = ParseModifiers(text);
    // No interaction is distinct from a plain "Press", which yields PressOnly through the default
    // behavior of 0.
    if (interactions.empty()) return std::nullopt;
    if (interactions.size() > 1 || interactions.front().Name != "Press") {
        throw Error("\"{}\": of the interactions, only one \"Press\" is known", text);
    }
    const float behavior = interactions.front().Parameter("behavior", 0);
    if (behavior != 0 && behavior != 1 && behavior != 2) throw Error("\"{}\": behavior is 0, 1 or 2", text);
    // The cast relies on PressBehavior's order; the check above has already ruled out fractions
    // and values outside 0 to 2.
    return static_cast<PressBehavior>(static_cast<int>(behavior));
}

}  // namespace Engine
