#pragma once

#include <cstdint>

#include "common/Basics.h"

namespace CodeBase::ColorExtensions {

// Edits in hue, saturation and value, all 0..1. The colour goes through HSV and back unclamped, and comes out
// opaque whatever its alpha was.
/// The hue wraps with the sign of the sum, so a small step below 0 lands just under 1.
Color AddH(Color color, float value);
Color AddS(Color color, float value);
Color AddV(Color color, float value);
Color SetH(Color color, float value);
Color SetHS(Color color, float valueH, float valueS);
Color SetS(Color color, float valueS);
Color SetV(Color color, float value);

/// Keeps red, green and blue.
Color SetA(Color color, float value);
/// Toward the colour's luminance: 1 keeps it, 0 gives grey, above 1 oversaturates. Keeps alpha.
Color Desaturate(Color input, float saturation);

bool IsColorsEqual(Engine::Color32 a, Engine::Color32 b);
/// Every channel differs by less than `approx`, so 0 never matches.
bool IsColorsApproximatelyEqual(Engine::Color32 a, Engine::Color32 b, std::uint8_t approx);

}  // namespace CodeBase::ColorExtensions
