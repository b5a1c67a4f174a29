#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/System.h"

namespace Engine {

class Texture;

/// One glyph of a shaped run. Lengths are in ems: multiply by the font size.
struct ShapedGlyph {
    std::uint32_t Index = 0;
    float Advance = 0;
    Vec2 Offset;
};

/// A glyph's distance field in the atlas.
struct GlyphImage {
    Rect Pixels;  ///< In the atlas, from its top left; empty for a blank glyph.
    Rect Box;     ///< Around the pen position on the baseline, in ems, y up; the field's spread included.
};

/// A font file, shaped with HarfBuzz and drawn as distance fields that FreeType renders into one atlas texture
/// the first time each glyph is asked for. Works without a GPU; the drawing side uploads the atlas when it changes.
class Font {
public:
    /// Throws a `DataError` when the file cannot be read as a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Above the baseline, below it (negative), and from one baseline to the next, in ems.
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }
    float LineHeight() const { return _lineHeight; }

    std::vector<ShapedGlyph> Shape(std::string_view utf8) const;
    const GlyphImage& Glyph(std::uint32_t index);
    const std::shared_ptr<Texture>& Atlas() const { return _atlas; }

    /// Atlas pixels to an em, and how far the field reaches beyond an edge, in atlas pixels.
    static constexpr int PixelsPerEm = 48;
    static constexpr int Spread = 8;

private:
    struct Library;
    void Place(int width, int height, Rect& pixels);

    std::unique_ptr<Library> _library;
    float _ascender = 0.8f;
    float _descender = -0.2f;
    float _lineHeight = 1.2f;
    std::map<std::uint32_t, GlyphImage> _glyphs;
    std::shared_ptr<Texture> _atlas;
    Vec2 _shelf{0};  ///< Where the next glyph goes in the atlas.
    int _shelfHeight = 0;
};

/// The fonts in use, by name: a file name without its suffix, found in the font folders.
class Fonts final : public System {
public:
    static constexpr std::string_view Default = "Dosis-ExtraBold";

    /// Throws a `DataError` naming the font when there is none of that name.
    Font& Get(std::string_view name);
    /// The file of a font, or empty when there is none of that name.
    static std::filesystem::path FileOf(std::string_view name);

private:
    std::map<std::string, std::unique_ptr<Font>, std::less<>> _fonts;
};

}  // namespace Engine
