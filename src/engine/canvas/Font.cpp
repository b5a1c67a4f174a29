/*
 * Loads a font file twice, into FreeType for glyph pictures and into HarfBuzz for shaping, and
 * hands out measures in ems. Shaping yields glyph indices, which are then used to ask for glyph
 * images. An image is rendered on first request, packed into a shared atlas that grows as needed,
 * and kept. A name lookup on top finds the files and keeps one font for each name.
 */
#include "engine/canvas/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/render/Texture.h"

namespace Engine {

// Owns the C handles of both libraries. The font's constructor can throw halfway, and this member
// is then still destroyed, so each handle is null until made and is checked before release. Users
// go before what they use: the face before its FreeType library.
struct Font::Library {
    FT_Library FreeType = nullptr;
    FT_Face Face = nullptr;
    hb_blob_t* Blob = nullptr;
    hb_face_t* ShapeFace = nullptr;
    hb_font_t* ShapeFont = nullptr;

    ~Library() {
        if (ShapeFont) hb_font_destroy(ShapeFont);
        if (ShapeFace) hb_face_destroy(ShapeFace);
        if (Blob) hb_blob_destroy(Blob);
        if (Face) FT_Done_Face(Face);
        if (FreeType) FT_Done_FreeType(FreeType);
    }
};

namespace {

constexpr int AtlasWidth = 1024;

}  // namespace

Font::Font(const std::filesystem::path& file) : _library(std::make_unique<Library>()) {
    Library& lib = *_library;
    if (FT_Init_FreeType(&lib.FreeType) != 0) throw DataError("{}: FreeType did not start", file.string());
    FT_Int spread = Spread;
    // Glyphs are rendered to coverage first and then to a field, which goes through the bitmap module.
    FT_Property_Set(lib.FreeType, "bsdf", "spread", &spread);
    FT_Property_Set(lib.FreeType, "sdf", "spread", &spread);
    if (FT_New_Face(lib.FreeType, file.c_str(), 0, &lib.Face) != 0) throw DataError("{}: not a font", file.string());
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(lib.Face, 0, PixelsPerEm);
    lib.Blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!lib.Blob) throw DataError("{}: cannot be read", file.string());
    lib.ShapeFace = hb_face_create(lib.Blob, 0);
    lib.ShapeFont = hb_font_create(lib.ShapeFace);
    const auto em = static_cast<float>(lib.Face->units_per_EM);
    // With the scale set to the font's own units, HarfBuzz positions divided by the same number
    // are ems: an advance of 550 in a font of 1000 units is 0.55.
    hb_font_set_scale(lib.ShapeFont, static_cast<int>(em), static_cast<int>(em));
    _ascender = static_cast<float>(lib.Face->ascender) / em;
    _descender = static_cast<float>(lib.Face->descender) / em;
    _lineHeight = static_cast<float>(lib.Face->height) / em;

    _atlas = std::make_shared<Texture>();
    Bitmap& pixels = _atlas->EditPixels();
    pixels.Width = AtlasWidth;
    pixels.Height = 256;
    // White everywhere; the field is in the alpha.
    pixels.Pixels.assign(static_cast<std::size_t>(pixels.Width * pixels.Height) * 4, 255);
    // Every fourth byte is alpha; 0 stands for farthest outside an edge, so unused atlas space
    // holds no shape.
    for (std::size_t i = 3; i < pixels.Pixels.size(); i += 4) pixels.Pixels[i] = 0;
}

// Defined here, where Library is a complete type, as the unique_ptr needs in order to delete it.
Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view utf8) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    // Takes script, direction and language from the text itself.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_library->ShapeFont, buffer, nullptr, 0);
    unsigned count = 0;
    // After shaping, the codepoint field holds a glyph index, not a character. Both arrays belong
    // to the buffer, so they are copied out before it is destroyed.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const auto em = static_cast<float>(_library->Face->units_per_EM);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back(
            {infos[i].codepoint, static_cast<float>(positions[i].x_advance) / em,
             Vec2(static_cast<float>(positions[i].x_offset), static_cast<float>(positions[i].y_offset)) / em});
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

// Packs glyphs left to right on shelves. With the shelf at x 1000, a glyph 30 wide would end at
// 1030, past 1024, so it opens a new shelf below the tallest glyph of the last one. The old shelf
// height must be added before the next line clears it.
void Font::Place(int width, int height, Rect& pixels) {
    if (_shelf.x + static_cast<float>(width) > AtlasWidth) _shelf = {0, _shelf.y + static_cast<float>(_shelfHeight)};
    if (_shelf.x == 0) _shelfHeight = 0;
    // The extra pixel here and after the width keeps neighbours from bleeding into each other when
    // the atlas is sampled smoothly.
    _shelfHeight = std::max(_shelfHeight, height + 1);
    Bitmap& atlas = _atlas->EditPixels();
    // The atlas grows downwards; glyphs keep their pixels, and texture coordinates come from pixels when drawn.
    while (_shelf.y + static_cast<float>(_shelfHeight) > static_cast<float>(atlas.Height)) {
        const std::size_t old = atlas.Pixels.size();
        atlas.Height *= 2;
        // The width never changes, so longer storage simply adds rows at the bottom and the old
        // pixels keep their places.
        atlas.Pixels.resize(old * 2, 255);
        for (std::size_t i = old + 3; i < atlas.Pixels.size(); i += 4) atlas.Pixels[i] = 0;
    }
    pixels = {_shelf, _shelf + Vec2(static_cast<float>(width), static_cast<float>(height))};
    _shelf.x += static_cast<float>(width + 1);
}

const GlyphImage& Font::Glyph(std::uint32_t index) {
    // The map keeps its entries where they are, so a returned reference stays valid while later
    // glyphs are added.
    if (const auto found = _glyphs.find(index); found != _glyphs.end()) return found->second;
    // The entry is made before rendering, so a blank or failed glyph is remembered as empty and
    // not tried again.
    GlyphImage& image = _glyphs[index];
    FT_GlyphSlot slot = _library->Face->glyph;
    // Coverage first, then the field: rendering the field straight from the outline is slower and spoils
    // overlapping contours.
    if (FT_Load_Glyph(_library->Face, index, FT_LOAD_DEFAULT) != 0 || slot->format != FT_GLYPH_FORMAT_OUTLINE ||
        slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return image;
    }
    const FT_Bitmap& field = slot->bitmap;
    const int width = static_cast<int>(field.width);
    const int height = static_cast<int>(field.rows);
    if (width == 0 || height == 0) return image;
    Place(width, height, image.Pixels);
    Bitmap& atlas = _atlas->EditPixels();
    const int left = static_cast<int>(image.Pixels.Min.x);
    const int top = static_cast<int>(image.Pixels.Min.y);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the pitch, which may differ from the width.
        const unsigned char* row = field.buffer + static_cast<std::ptrdiff_t>(y) * field.pitch;
        for (int x = 0; x < width; ++x) {
            // Writes only the alpha byte: pixel (5, 2) of an atlas 1024 wide is byte (2 * 1024 +
            // 5) * 4 + 3 = 8215.
            atlas.Pixels[(static_cast<std::size_t>(top + y) * static_cast<std::size_t>(atlas.Width) +
                          static_cast<std::size_t>(left + x)) *
                             4 +
                         3] = row[x];
        }
    }
    _atlas->Touch();
    const float em = PixelsPerEm;
    // The bitmap's left and top count from the pen, with top upwards. At 48 pixels to an em, a top
    // of 40 and a height of 56 give a box from -0.33 to 0.83.
    const Vec2 topLeft(static_cast<float>(slot->bitmap_left) / em, static_cast<float>(slot->bitmap_top) / em);
    image.Box = {{topLeft.x, topLeft.y - static_cast<float>(height) / em},
                 {topLeft.x + static_cast<float>(width) / em, topLeft.y}};
    return image;
}

std::filesystem::path Fonts::FileOf(std::string_view name) {
    static const std::filesystem::path folders[] = {"/usr/share/fonts/opentype/dosis", "/usr/share/fonts/truetype"};
    // A name is a file name alone, so that content cannot reach outside the font folders.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name.starts_with('.')) return {};
    // The first match wins: a folder is tried with both suffixes before the next, and subfolders
    // are not searched.
    for (const auto& folder : folders) {
        for (const char* suffix : {".otf", ".ttf"}) {
            std::filesystem::path file = folder / (std::string(name) + suffix);
            if (std::filesystem::exists(file)) return file;
        }
    }
    return {};
}

Font& Fonts::Get(std::string_view name) {
    if (const auto found = _fonts.find(name); found != _fonts.end()) return *found->second;
    const std::filesystem::path file = FileOf(name);
    if (file.empty()) throw DataError("There is no font {}", name);
    // The font is built before it is added, so one that throws leaves no entry and the next call
    // tries again.
    return *_fonts.emplace(std::string(name), std::make_unique<Font>(file)).first->second;
}

}  // namespace Engine
