#pragma once

#include <string_view>

#include "engine/base/Enum.h"

namespace CodeBase {

ENGINE_ENUM(eControlScheme, None = 0, Pointers = 1, Gamepad = 2, Keyboard = 3);

namespace ControlSchemeExtensions {

/// Exact and case-sensitive; any other name is `None`.
inline eControlScheme ToControlScheme(std::string_view scheme) {
    if (scheme == "Pointers") return eControlScheme::Pointers;
    if (scheme == "Gamepad") return eControlScheme::Gamepad;
    if (scheme == "Keyboard") return eControlScheme::Keyboard;
    return eControlScheme::None;
}

}  // namespace ControlSchemeExtensions
}  // namespace CodeBase
