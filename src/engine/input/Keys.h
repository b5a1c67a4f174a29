#pragma once

#include <string_view>

namespace Engine {

/// The keyboard control that a physical key is, such as "space", "a", "1", "enter" or "upArrow"; empty for a key
/// that has no name here. The code is SDL's scancode, which names a place on the keyboard, not a letter.
std::string_view KeyName(int scancode);
bool IsKeyName(std::string_view name);

}  // namespace Engine
