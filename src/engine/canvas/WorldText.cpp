/*
 * Builds the triangles of a text in the world as a mesh in screen pixels. The glyphs are laid out
 * at a fixed size and reused while text and font stay the same; each call of `BuildMesh` projects
 * their corners through the camera, so moving or scaling the object needs no new layout.
 */
#include "engine/canvas/WorldText.h"

#include <algorithm>

#include "engine/canvas/Font.h"
#include "engine/canvas/RichText.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Text is laid out at this size in its own units, then scaled to `Size` in the world.
constexpr float LayoutSize = 100;

}  // namespace

void WorldText::Describe(Fields<WorldText>& fields) {
    fields("Text", &WorldText::_text)("Font", &WorldText::FontName)("Size", &WorldText::Size)(
        "Color", &WorldText::Tint)("FacesCamera", &WorldText::FacesCamera)("OutlineWidth", &WorldText::OutlineWidth)(
        "OutlineColor", &WorldText::OutlineColor)("SortOrder", &WorldText::SortOrder);
}

void WorldText::Validate(const JsonReader& source) const {
    source.Require(!Fonts::FileOf(FontName).empty(), "Font", "is not an installed font");
    source.Require(Size > 0, "Size", "must be above 0");
}

Font& WorldText::TheFont() {
    if (!_font || _laidFont != FontName) {
        _font = &World::Current().Services().Resolve<Fonts>().Get(FontName);
        _laidFont = FontName;
        _laidText.clear();
        // The emptied layout makes `BuildMesh` lay the text out again with the new font.
        _layout = {};
    }
    return *_font;
}

// The result is a member that the next call overwrites.
const CanvasMesh& WorldText::BuildMesh(const Camera& camera) {
    _mesh.Vertices.clear();
    _mesh.Indices.clear();
    _mesh.Draws.clear();
    _mesh.SortOrder = SortOrder;
    Font& font = TheFont();
    if (_layout.Glyphs.empty() || _laidText != _text) {
        TextSettings settings;
        settings.FontSize = LayoutSize;
        settings.Wrap = false;
        // Centred on zero, so the object's position is the middle of the text.
        const Rect box{Vec2(-1e6f), Vec2(1e6f)};
        // White, so that `Tint` can be multiplied in below without a new layout.
        _layout = LayOutText(font, ParseRichText(_text), settings, box, Color::White());
        _laidText = _text;
    }

    const Object& self = Self();
    const Vec3 origin = self.Position();
    const Vec3 seen = camera.WorldToScreenPoint(origin);
    // Points behind the camera have no sensible place on the screen, so the mesh stays empty when
    // the object's position is not beyond the near plane.
    if (seen.z <= camera.Near || Size <= 0) return _mesh;
    const float scale = Size / LayoutSize;
    const Vec3 across = FacesCamera ? camera.Self().Right() * self.LossyScale().x : self.Right() * self.LossyScale().x;
    const Vec3 up = FacesCamera ? camera.Self().Up() * self.LossyScale().y : self.Up() * self.LossyScale().y;
    const auto toScreen = [&](Vec2 point) {
        return Vec2(camera.WorldToScreenPoint(origin + (across * point.x + up * point.y) * scale));
    };

    for (const LaidGlyph& laid : _layout.Glyphs) font.Glyph(laid.Index);  // the atlas may grow while glyphs render
    // Read after the loop above: uv divided by a size from before the atlas grew would point at
    // the wrong pixels.
    const Vec2 atlasSize(static_cast<float>(font.Atlas()->Width()), static_cast<float>(font.Atlas()->Height()));
    // Distance-field units are half the spread to an atlas pixel, as on the canvas.
    const float fieldPerUnit = static_cast<float>(Font::PixelsPerEm) / LayoutSize * 0.5f / Font::Spread;
    // Screen pixels to a layout unit, measured at the object; the lower bound avoids a division by
    // zero.
    const float pixelsPerUnit = std::max(glm::distance(toScreen({1, 0}), toScreen({0, 0})), 1e-3f);
    CanvasDraw& draw = _mesh.Draws.emplace_back();
    draw.Image = font.Atlas();
    draw.Shade = CanvasShade::Text;
    draw.Clip = camera.PixelRect();
    // The share of the field that one screen pixel spans, larger for small text than for large.
    draw.Softness = std::clamp(fieldPerUnit / pixelsPerUnit, 0.01f, 0.25f);
    // `LayoutSize` cancels out here, so an outline keeps its share of the letters at any `Size`.
    draw.OutlineWidth = std::clamp(OutlineWidth * LayoutSize * fieldPerUnit, 0.0f, 0.45f);
    draw.OutlineColor = OutlineColor;
    draw.OutlineColor.A *= Tint.A;
    for (const LaidGlyph& laid : _layout.Glyphs) {
        const GlyphImage& glyph = font.Glyph(laid.Index);
        if (glyph.Pixels.Size().x <= 0) continue;
        const Rect box{laid.Pen + glyph.Box.Min * laid.Size, laid.Pen + glyph.Box.Max * laid.Size};
        const Rect uv{glyph.Pixels.Min / atlasSize, glyph.Pixels.Max / atlasSize};
        const Color32 tint = Color32::From(laid.Tint * Tint);
        const auto first = static_cast<std::uint32_t>(_mesh.Vertices.size());
        // Bottom left, top left, top right, bottom right; the atlas's uv run from its top left.
        _mesh.Vertices.push_back({toScreen(box.Min), {uv.Min.x, uv.Max.y}, tint});
        _mesh.Vertices.push_back({toScreen({box.Min.x, box.Max.y}), uv.Min, tint});
        _mesh.Vertices.push_back({toScreen(box.Max), {uv.Max.x, uv.Min.y}, tint});
        _mesh.Vertices.push_back({toScreen({box.Max.x, box.Min.y}), uv.Max, tint});
        // Two triangles along the diagonal; a second glyph, with `first` at 4, gives 4, 5, 6 and
        // 4, 6, 7.
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) _mesh.Indices.push_back(first + corner);
    }
    // Counted at the end, as glyphs without pixels were left out.
    draw.IndexCount = static_cast<std::uint32_t>(_mesh.Indices.size());
    return _mesh;
}

}  // namespace Engine
