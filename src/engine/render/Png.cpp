/*
 * Wraps the bitmap's pixels in an SDL surface without copying them and has SDL_image encode that,
 * turning failures into an `Error`.
 */
#include "engine/render/Png.h"

#include <SDL2/SDL_image.h>

#include "engine/base/Error.h"
#include "engine/render/Texture.h"

namespace Engine {

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (bitmap.Width <= 0 || bitmap.Height <= 0) throw Error("{}: there is no picture to write", file.string());
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height,
                                           32, bitmap.Width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) throw Error("{}: {}", file.string(), SDL_GetError());
    const int result = IMG_SavePNG(surface, file.c_str());
    // Freed before the result is checked, so that the throw leaks no surface; the pixels still
    // belong to the bitmap.
    SDL_FreeSurface(surface);
    if (result != 0) throw Error("cannot write {}: {}", file.string(), IMG_GetError());
}

}  // namespace Engine
