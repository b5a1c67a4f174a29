#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/Layouts.h"
#include "engine/canvas/RichText.h"

namespace Engine {

class Font;

struct TextSettings {
    float FontSize = 36;
    bool Wrap = true;
    CanvasAlign Alignment = CanvasAlign::Center;
    float LineSpacing = 1;  ///< A factor of the font's own line height.
    /// Makes everything smaller, down to `MinFontSize`, until it fits the box.
    bool ShrinkToFit = false;
    float MinFontSize = 16;

    bool operator==(const TextSettings&) const = default;
};

/// A glyph put in place, in the box's space, y up.
struct LaidGlyph {
    std::uint32_t Index = 0;
    Vec2 Pen;  ///< On the baseline.
    float Size = 0;
    float Advance = 0;
    float LineTop = 0;
    float LineBottom = 0;
    Color Tint;
    int Link = -1;  ///< Into `TextLayout::Links`.
};

struct TextLayout {
    std::vector<LaidGlyph> Glyphs;
    std::vector<std::string> Links;
    Vec2 Size{0};        ///< Of the text's own extent, the widest line by all lines.
    float FontSize = 0;  ///< After any shrinking.
    int LineCount = 0;
    bool Fits = true;

    /// The link under a point of the box's space, or "" where there is none.
    std::string LinkAt(Vec2 point) const;
};

/// Breaks the spans into lines that fit the box's width, at spaces, and at line breaks in any case. A word wider
/// than the box keeps a line of its own.
TextLayout LayOutText(Font& font, const std::vector<TextSpan>& spans, const TextSettings& settings, const Rect& box,
                      Color tint);

}  // namespace Engine
