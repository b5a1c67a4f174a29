/*
 * Turns a label's string into textured quads: the text is split into spans, laid out in the
 * label's rectangle, and each glyph with pixels becomes a quad that samples the font's atlas. The
 * layout is kept beside a copy of the inputs that made it and is redone when one of them differs,
 * so drawing, link lookup and outline scaling share one result. Measuring a preferred size lays
 * the text out separately and does not store what it finds.
 */
#include "engine/canvas/Label.h"

#include <algorithm>

#include "engine/canvas/Font.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {

void Label::Describe(Fields<Label>& fields) {
    fields.Include<CanvasGraphic>()("Text", &Label::_text)("Font", &Label::FontName)("FontSize", &Label::FontSize)(
        "Wrap", &Label::Wrap)("Alignment", &Label::Alignment)("LineSpacing", &Label::LineSpacing)(
        "ShrinkToFit", &Label::ShrinkToFit)("MinFontSize", &Label::MinFontSize)("IsRich", &Label::IsRich)(
        "OutlineWidth", &Label::OutlineWidth)("OutlineColor", &Label::OutlineColor);
}

void Label::Validate(const JsonReader& source) const {
    source.Require(!Fonts::FileOf(FontName).empty(), "Font", "is not an installed font");
    source.Require(FontSize > 0, "FontSize", "must be above 0");
    source.Require(MinFontSize > 0, "MinFontSize", "must be above 0");
}

Font& Label::TheFont() {
    // FontName is a public field with no setter, so a change is noticed here by comparing names.
    // It must drop the kept layout itself, because the saved inputs do not include the font.
    if (!_font || _fontName != FontName) {
        _font = &World::Current().Services().Resolve<Fonts>().Get(FontName);
        _fontName = FontName;
        _isLaid = false;
    }
    return *_font;
}

TextSettings Label::Settings() const {
    // The lower limit never exceeds the font size: with FontSize 12 and MinFontSize 16 it becomes
    // 12.
    return {FontSize, Wrap, Alignment, LineSpacing, ShrinkToFit, std::min(MinFontSize, FontSize)};
}

const TextLayout& Label::Layout() {
    // Fetched before the comparison below, since a changed font clears _isLaid.
    Font& font = TheFont();
    Laid now{_text, Settings(), LocalRect(), _color, IsRich};
    if (_isLaid && now == _laid) return _layout;
    const std::vector<TextSpan> spans = IsRich ? ParseRichText(_text) : std::vector<TextSpan>{{_text}};
    _layout = LayOutText(font, spans, now.Settings, now.Box, Color::White());
    _laid = std::move(now);
    _isLaid = true;
    return _layout;
}

std::string Label::LinkAt(Vec2 screen) {
    Vec2 local;
    if (!ScreenToLocal(screen, local)) return {};
    return Layout().LinkAt(local);
}

Vec2 Label::PreferredSize(float width) {
    TextSettings settings = Settings();
    // Measures at the full font size. The Wrap field is overridden: the default width of 1e9 means
    // one line, and a width below 1e8 wraps.
    settings.ShrinkToFit = false;
    settings.Wrap = width < 1e8f;
    const std::vector<TextSpan> spans = IsRich ? ParseRichText(_text) : std::vector<TextSpan>{{_text}};
    return LayOutText(TheFont(), spans, settings, {{0, 0}, {width, 1e9f}}, Color::White()).Size;
}

float Label::FieldPerUnit() {
    // Distance-field units are half the spread to an atlas pixel.
    const float atlasPerUnit = static_cast<float>(Font::PixelsPerEm) / std::max(Layout().FontSize, 1.0f);
    return atlasPerUnit * 0.5f / static_cast<float>(Font::Spread);
}

void Label::Build(std::vector<CanvasBatch>& batches, Color tint) {
    const TextLayout& layout = Layout();
    Font& font = TheFont();
    CanvasBatch& batch = batches.emplace_back();
    batch.Image = font.Atlas();
    batch.Shade = CanvasShade::Text;
    const float fieldPerUnit = FieldPerUnit();
    const Object& self = Self();
    const float pixelsPerUnit =
        std::max(glm::length(self.TransformPoint({1, 0, 0}) - self.TransformPoint({0, 0, 0})), 1e-3f);
    batch.Softness = std::clamp(fieldPerUnit / pixelsPerUnit, 0.01f, 0.25f);
    // The outline is specified at the label's font size, so it narrows with shrunken text: laid
    // out at 18 instead of 36, it is half as wide.
    const float shrink = FontSize > 0 ? layout.FontSize / FontSize : 1;
    batch.OutlineWidth = std::clamp(OutlineWidth * shrink * fieldPerUnit, 0.0f, 0.45f);
    batch.OutlineColor = OutlineColor;
    batch.OutlineColor.A *= tint.A;
    const Vec2 atlasSize(static_cast<float>(font.Atlas()->Width()), static_cast<float>(font.Atlas()->Height()));
    for (const LaidGlyph& laid : layout.Glyphs) {
        const GlyphImage& glyph = font.Glyph(laid.Index);
        if (glyph.Pixels.Size().x <= 0) continue;
        const Rect box{laid.Pen + glyph.Box.Min * laid.Size, laid.Pen + glyph.Box.Max * laid.Size};
        const Rect uv{glyph.Pixels.Min / atlasSize, glyph.Pixels.Max / atlasSize};
        batch.Quads.push_back(Quad(box, uv, laid.Tint * tint));
    }
    // The atlas may have grown while the glyphs were drawn, which moves their coordinates.
    const Vec2 grown(static_cast<float>(font.Atlas()->Width()), static_cast<float>(font.Atlas()->Height()));
    if (grown != atlasSize) {
        for (CanvasQuad& quad : batch.Quads) {
            // All the quads were divided by the size read before the loop, so one factor corrects
            // them. If the atlas went from 512 to 1024, 0.5 becomes 0.25, still pixel 256.
            for (Vec2& uv : quad.Uvs) uv *= atlasSize / grown;
        }
    }
}

}  // namespace Engine
