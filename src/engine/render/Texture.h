#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

struct AssetFile;

/// Pixels in memory, in rows from the top, four bytes each: red, green, blue and straight alpha.
struct Bitmap {
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 color);

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

/// An image: a PNG, or an SVG drawn at its own size or at a size asked for. Its pixels stay in memory so that hit
/// tests and icons work without a GPU; the drawing side uploads them when first used and again after each `Touch`.
class Texture {
public:
    static constexpr std::string_view Suffixes[] = {".png", ".svg"};
    /// Throws a `DataError` naming the file when it cannot be read.
    static std::shared_ptr<Texture> Load(const AssetFile& file);
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    /// Draws an SVG text to fill `width` by `height` pixels; throws a `DataError` naming `source`.
    static std::shared_ptr<Texture> FromSvg(std::string_view svg, int width, int height, std::string_view source);

    int Width() const { return _bitmap.Width; }
    int Height() const { return _bitmap.Height; }
    const Bitmap& Pixels() const { return _bitmap; }
    /// Changes the pixels; call `Touch` afterwards so that they are uploaded again.
    Bitmap& EditPixels() { return _bitmap; }
    void Touch() { ++_version; }
    std::uint32_t Version() const { return _version; }

    bool IsSmooth = true;  ///< Filters between pixels; off for pixel-exact masks.
    bool Repeats = false;  ///< Wraps around at the edges, for patterns.

private:
    Bitmap _bitmap;
    std::uint32_t _version = 1;
};

}  // namespace Engine
