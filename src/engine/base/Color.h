/*
 * Defines a float colour for arithmetic and a byte colour for compact storage. Arithmetic on the
 * float form may leave 0..1; the conversion to bytes clamps it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace Engine {

/// sRGB with straight alpha; channels are nominally 0..1.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value in 0..1. The hue wraps; the channels are not clamped.
    static Color FromHsv(Vec3 hsv);

    // Alpha is not part of the result, and FromHsv returns an opaque colour, so a round trip has
    // to restore it with WithAlpha.
    Vec3 ToHsv() const;
    Vec4 ToVec4() const { return {R, G, B, A}; }
    /// "#RRGGBBAA".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    bool operator==(const Color&) const = default;
    // The operators treat alpha like the other channels and don't clamp. White times 0.5 is
    // therefore half transparent as well as grey; WithAlpha sets the alpha back.
    friend constexpr Color operator+(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A}; }
    friend constexpr Color operator-(Color a, Color b) { return {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A}; }
    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
    friend constexpr Color operator*(Color a, float k) { return {a.R * k, a.G * k, a.B * k, a.A * k}; }
};

struct Color32 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 255;

    static Color32 From(Color color);
    // Maps 255 to 1 and 128 to about 0.502. From rounds to the nearest step, so a byte survives
    // the trip to float and back.
    Color ToColor() const { return Color{float(R), float(G), float(B), float(A)} * (1 / 255.0f); }
    bool operator==(const Color32&) const = default;
};

}  // namespace Engine
