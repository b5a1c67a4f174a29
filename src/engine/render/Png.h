#pragma once

#include <filesystem>

namespace Engine {

struct Bitmap;

/// Writes the pixels as a PNG file; throws an `Error` naming the file when it cannot.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace Engine
