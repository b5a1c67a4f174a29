/*
 * Splits a tagged string into runs of plain text, each with the style in force where it stands. A
 * stack holds the styles of the open tags above a nameless base style, and characters gather in a
 * pending string that becomes a span just before the style changes and again at the end. A tag
 * left open therefore lasts to the end of the text.
 */
#include "engine/canvas/RichText.h"

#include <charconv>
#include <map>

namespace Engine {
namespace {

struct Style {
    float Size = 1;
    bool IsAbsoluteSize = false;
    std::optional<Color> Tint;
    std::string Link;
};

std::optional<Color> NamedColor(std::string_view name) {
    static const std::map<std::string_view, Color> named = {
        {"white", Color::White()},    {"black", Color::Black()}, {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},      {"blue", {0, 0, 1, 1}},    {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},       {"magenta", {1, 0, 1, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
    };
    if (name.starts_with('#')) return Color::Parse(name);
    const auto found = named.find(name);
    return found == named.end() ? std::nullopt : std::optional<Color>(found->second);
}

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote mark from counting as its own pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

/// Applies an opening tag to a style; false for a tag that is not one.
bool Open(std::string_view name, std::string_view value, Style& style) {
    value = Unquoted(value);
    if (name == "size") {
        const bool isPercent = value.ends_with('%');
        if (isPercent) value.remove_suffix(1);
        float number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The number must fill the whole value, so "40px" is refused, as are zero and negative
        // sizes.
        if (error != std::errc() || end != value.data() + value.size() || number <= 0) return false;
        if (isPercent) {
            // A percentage scales the enclosing size and keeps its kind: 50% inside a size of 40
            // gives an absolute 20, and inside 80% a factor of 0.4.
            style.Size *= number / 100;
        } else {
            style.Size = number;
            style.IsAbsoluteSize = true;
        }
        return true;
    }
    if (name == "color") {
        style.Tint = NamedColor(value);
        return style.Tint.has_value();
    }
    if (name == "link") {
        style.Link = value;
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
    std::vector<TextSpan> spans;
    std::vector<std::pair<std::string, Style>> stack{{"", Style{}}};
    std::string pending;
    const auto flush = [&spans, &pending, &stack] {
        if (pending.empty()) return;
        // Reads the top of the stack, so a flush has to come before the push or pop that ends this
        // style.
        const Style& style = stack.back().second;
        spans.push_back({std::move(pending), style.Size, style.IsAbsoluteSize, style.Tint, style.Link});
        pending.clear();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pending += text[at++];
            continue;
        }
        const std::string_view tag = text.substr(at + 1, close - at - 1);
        if (tag.starts_with('/')) {
            const std::string_view name = tag.substr(1);
            // A closing tag counts only for the innermost open one. The size check protects the
            // base style, whose empty name "</>" would otherwise match.
            if (stack.size() > 1 && stack.back().first == name) {
                flush();
                stack.pop_back();
                at = close + 1;
                continue;
            }
        } else if (const std::size_t equals = tag.find('='); equals != std::string_view::npos) {
            // Works on a copy, so a refused tag leaves the enclosing style untouched.
            Style style = stack.back().second;
            const std::string_view name = tag.substr(0, equals);
            if (Open(name, tag.substr(equals + 1), style)) {
                flush();
                stack.emplace_back(std::string(name), style);
                at = close + 1;
                continue;
            }
        }
        // Takes only the "<" as text and scans on from the next character, so in "<<size=40>" the
        // second bracket still opens a tag.
        pending += text[at++];
    }
    flush();
    return spans;
}

}  // namespace Engine
