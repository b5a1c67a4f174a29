/*
 * Turns image assets, SVG text and ready-made bitmaps into textures whose pixels are held in
 * memory. Load and FromSvg decode through SDL_image into a surface, TakeSurface copies that into a
 * Bitmap and frees it, and FromBitmap moves the result into a new Texture. Failed decoding
 * surfaces as a DataError that names the source.
 */
#include "engine/render/Texture.h"

#include <cstring>

#include <SDL2/SDL_image.h>

#include "engine/assets/Assets.h"
#include "engine/base/Error.h"

namespace Engine {

namespace {

/// Converts any surface to straight RGBA bytes in memory order, and frees it.
Bitmap TakeSurface(SDL_Surface* surface) {
    // SDL names packed formats from the high byte down, so on a little-endian machine ABGR8888
    // lies in memory as red, green, blue, alpha. A failed conversion gives an empty bitmap, which
    // Load recognises by its zero width.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    Bitmap bitmap;
    bitmap.Width = rgba->w;
    bitmap.Height = rgba->h;
    bitmap.Pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface may pad its rows: pitch can be larger than width times
    // 4.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&bitmap.Pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

// The stream reads the caller's bytes in place, so they must outlive it.
SDL_RWops* ReadFrom(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

}  // namespace

Color32 Bitmap::At(int x, int y) const {
    // Neither At nor Set checks its range. At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) *
    // 4 = 92.
    const std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 4;
    return {Pixels[at], Pixels[at + 1], Pixels[at + 2], Pixels[at + 3]};
}

void Bitmap::Set(int x, int y, Color32 color) {
    const std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 4;
    Pixels[at] = color.R;
    Pixels[at + 1] = color.G;
    Pixels[at + 2] = color.B;
    Pixels[at + 3] = color.A;
}

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    const std::string bytes = file.ReadBytes();
    SDL_Surface* surface = nullptr;
    if (file.Name.ends_with(".svg")) {
        SDL_RWops* stream = ReadFrom(bytes);
        surface = IMG_LoadSVG_RW(stream);
        // The SVG loader leaves the stream open, whereas the 1 passed to IMG_LoadTyped_RW below
        // makes that call close its own.
        SDL_RWclose(stream);
    } else {
        surface = IMG_LoadTyped_RW(ReadFrom(bytes), 1, "PNG");
    }
    if (!surface) throw DataError("{}: not a readable image: {}", file.Name, IMG_GetError());
    Bitmap bitmap = TakeSurface(surface);
    if (bitmap.Width == 0) throw DataError("{}: not a readable image", file.Name);
    return FromBitmap(std::move(bitmap));
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>();
    texture->_bitmap = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::FromSvg(std::string_view svg, int width, int height, std::string_view source) {
    // Checked before drawing; at the limit the pixels alone take 8192 * 8192 * 4 bytes, 256 MiB.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        throw DataError("{}: cannot draw an image of {} x {} pixels", source, width, height);
    }
    SDL_RWops* stream = ReadFrom(svg);
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    if (!surface) throw DataError("{}: not a readable SVG: {}", source, IMG_GetError());
    return FromBitmap(TakeSurface(surface));
}

}  // namespace Engine
