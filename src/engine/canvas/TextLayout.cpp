/*
 * Turns rich text spans into placed glyphs. `Words` shapes the spans into words made of pieces,
 * with the spaces and breaks in front of them; `LayOut` fills lines with these words, measures the
 * block and then walks the lines from the top, giving each glyph its pen. `LayOutText` runs this
 * at the wanted size and, if asked to shrink, searches for a smaller one that fits.
 */
#include "engine/canvas/TextLayout.h"

#include <algorithm>

#include "engine/canvas/Font.h"

namespace Engine {
namespace {

/// A run of one span without spaces or breaks.
struct Piece {
    std::vector<ShapedGlyph> Glyphs;
    float Size = 0;
    float Width = 0;
    Color Tint;
    int Link = -1;
};

struct Word {
    std::vector<Piece> Pieces;
    float Width = 0;
    float SpaceBefore = 0;  ///< The width of the spaces in front of it.
    bool BreaksBefore = false;
};

struct Line {
    // Points into the list that `LayOut` holds, which must not change while the lines are in use.
    std::vector<const Word*> Words;
    float Width = 0;
    float Size = 0;
};

// Spaces and breaks belong to the word after them. "a  b" gives two words, the second with two
// spaces in front; "a\n\nb" gives three, the middle one empty, which becomes the blank line.
std::vector<Word> Words(Font& font, const std::vector<TextSpan>& spans, float fontSize, float shrink, Color tint,
                        std::vector<std::string>& links) {
    std::vector<Word> words(1);
    const float spaceAdvance = [&font] {
        const auto space = font.Shape(" ");
        return space.empty() ? 0.25f : space.front().Advance;
    }();
    for (const TextSpan& span : spans) {
        // Absolute sizes shrink along with the rest: 72 in a text of 36 tried at 18 becomes 36.
        const float size = span.IsAbsoluteSize ? span.Size * shrink : span.Size * fontSize;
        int link = -1;
        if (!span.Link.empty()) {
            const auto found = std::ranges::find(links, span.Link);
            // For a new link this is the place it is about to take at the end.
            link = static_cast<int>(found - links.begin());
            if (found == links.end()) links.push_back(span.Link);
        }
        std::size_t at = 0;
        while (at < span.Text.size()) {
            const std::size_t end = span.Text.find_first_of(" \n", at);
            const std::size_t stop = end == std::string::npos ? span.Text.size() : end;
            if (stop > at) {
                Piece piece{font.Shape(std::string_view(span.Text).substr(at, stop - at)), size, 0,
                            span.Tint.value_or(tint), link};
                for (const ShapedGlyph& glyph : piece.Glyphs) piece.Width += glyph.Advance * size;
                // Added to the last word, also across spans, so a change of style inside a word
                // gives no place to break it.
                words.back().Width += piece.Width;
                words.back().Pieces.push_back(std::move(piece));
            }
            if (stop == span.Text.size()) break;
            if (!words.back().Pieces.empty() || words.back().BreaksBefore) words.emplace_back();
            if (span.Text[stop] == '\n') {
                words.back().BreaksBefore = true;
            } else {
                words.back().SpaceBefore += spaceAdvance * size;
            }
            at = stop + 1;
        }
    }
    return words;
}

TextLayout LayOut(Font& font, const std::vector<TextSpan>& spans, const TextSettings& settings, const Rect& box,
                  Color tint, float fontSize) {
    TextLayout layout;
    layout.FontSize = fontSize;
    const float shrink = settings.FontSize > 0 ? fontSize / settings.FontSize : 1;
    const std::vector<Word> words = Words(font, spans, fontSize, shrink, tint, layout.Links);
    std::vector<Line> lines(1);
    const float width = box.Size().x;
    for (const Word& word : words) {
        Line& line = lines.back();
        const bool overflows =
            settings.Wrap && !line.Words.empty() && line.Width + word.SpaceBefore + word.Width > width;
        if (word.BreaksBefore || overflows) lines.emplace_back();
        // Fetched again, as `emplace_back` may have moved the lines.
        Line& now = lines.back();
        // Spaces in front of a line's first word don't count; the placing below skips them by the
        // same rule.
        now.Width += (now.Words.empty() ? 0 : word.SpaceBefore) + word.Width;
        now.Words.push_back(&word);
        for (const Piece& piece : word.Pieces) now.Size = std::max(now.Size, piece.Size);
    }
    float height = 0;
    for (Line& line : lines) {
        // A line without pieces, such as a blank one, takes the text's size and so keeps its
        // height.
        if (line.Size == 0) line.Size = fontSize;
        height += line.Size * font.LineHeight() * settings.LineSpacing;
        layout.Size.x = std::max(layout.Size.x, line.Width);
    }
    layout.Size.y = height;
    layout.LineCount = static_cast<int>(lines.size());
    constexpr float Slack = 0.01f;
    layout.Fits = layout.Size.x <= width + Slack && layout.Size.y <= box.Size().y + Slack;

    float top = AlignedMin(box, layout.Size, settings.Alignment).y + height;
    for (const Line& line : lines) {
        const float lineHeight = line.Size * font.LineHeight() * settings.LineSpacing;
        // What the line height has over the letters' height, split evenly above and below. With
        // size 10, a line height of 12, ascender 0.9 and descender -0.2, the gap is 1 and the
        // baseline lies 9.5 below the top.
        const float gap = lineHeight - line.Size * (font.Ascender() - font.Descender());
        const float baseline = top - gap / 2 - line.Size * font.Ascender();
        // Each line is aligned by its own width, not by the block's.
        float x = AlignedMin(box, {line.Width, lineHeight}, settings.Alignment).x;
        for (const Word* word : line.Words) {
            if (word != line.Words.front()) x += word->SpaceBefore;
            for (const Piece& piece : word->Pieces) {
                for (const ShapedGlyph& glyph : piece.Glyphs) {
                    layout.Glyphs.push_back({glyph.Index, Vec2(x, baseline) + glyph.Offset * piece.Size, piece.Size,
                                             glyph.Advance * piece.Size, top, top - lineHeight, piece.Tint,
                                             piece.Link});
                    x += glyph.Advance * piece.Size;
                }
            }
        }
        top -= lineHeight;
    }
    return layout;
}

}  // namespace

// Spaces leave no glyph, so a point between two words of a link finds nothing.
std::string TextLayout::LinkAt(Vec2 point) const {
    for (const LaidGlyph& glyph : Glyphs) {
        if (glyph.Link < 0) continue;
        if (point.x >= glyph.Pen.x && point.x <= glyph.Pen.x + glyph.Advance && point.y <= glyph.LineTop &&
            point.y >= glyph.LineBottom) {
            return Links[static_cast<std::size_t>(glyph.Link)];
        }
    }
    return {};
}

TextLayout LayOutText(Font& font, const std::vector<TextSpan>& spans, const TextSettings& settings, const Rect& box,
                      Color tint) {
    TextLayout layout = LayOut(font, spans, settings, box, tint, settings.FontSize);
    if (layout.Fits || !settings.ShrinkToFit || settings.FontSize <= settings.MinFontSize) return layout;
    // The largest size that fits, to a tenth of a unit; the smallest allowed when none does.
    float low = settings.MinFontSize;
    float high = settings.FontSize;
    TextLayout best = LayOut(font, spans, settings, box, tint, low);
    if (!best.Fits) return best;
    // `low` fits and `high` has failed, and each step keeps it so. From 16 to 36 the gap of 20
    // falls below 0.1 after 8 halvings, each a full layout.
    while (high - low > 0.1f) {
        const float middle = (low + high) / 2;
        TextLayout tried = LayOut(font, spans, settings, box, tint, middle);
        if (tried.Fits) {
            low = middle;
            best = std::move(tried);
        } else {
            high = middle;
        }
    }
    return best;
}

}  // namespace Engine
