#pragma once

#include <string_view>

namespace CodeBase::StringExtensions {

/// True when the text holds a numbered placeholder such as {0} or {12} anywhere, so that a designed text can be
/// used as the format of a value.
inline bool HasPlaceholder(std::string_view text) {
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        std::size_t at = open + 1;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        if (at > open + 1 && at < text.size() && text[at] == '}') return true;
    }
    return false;
}

}  // namespace CodeBase::StringExtensions
