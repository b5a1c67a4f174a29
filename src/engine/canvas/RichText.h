#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

/// A piece of text in one style.
struct TextSpan {
    std::string Text;
    float Size = 1;  ///< A factor of the label's font size, or canvas units when `IsAbsoluteSize`.
    bool IsAbsoluteSize = false;
    std::optional<Color> Tint;  ///< Else the label's colour.
    std::string Link;           ///< The id of the link it belongs to, if any.
};

/// Reads `<size=40>`, `<size=85%>`, `<color=#FFCC00>`, `<color=red>` and `<link=id>` with their closing tags, which
/// nest. A tag that is not one of these, or is malformed, stays in the text as it is written.
std::vector<TextSpan> ParseRichText(std::string_view text);

}  // namespace Engine
