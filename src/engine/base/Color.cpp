/*
 * Converts colours between floats, hexadecimal text, HSV and bytes. Text output goes through
 * Color32, so it shares the clamping and rounding done there.
 */
#include "engine/base/Color.h"

#include <charconv>

#include <fmt/format.h>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits become opaque: "#FF8000" turns into 0xFF8000FF, the same layout as eight digits.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Each channel follows one trapezoid over the six hue sectors, shifted by its offset. For hue 0 at
// full saturation and value, red sits at sector 5 and gets 1, while green at 3 and blue at 1 get
// 0.
Color Color::FromHsv(Vec3 hsv) {
    const auto channel = [hsv](float offset) {
        const float sector = Repeat(offset + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({R, G, B});
    const float chroma = value - std::min({R, G, B});
    // Greys have no hue, and their zero chroma would be a divisor below; they report hue 0.
    if (chroma == 0 || value == 0) return {0, 0, value};
    float sector = 4 + (R - G) / chroma;
    if (value == R) {
        sector = (G - B) / chroma;
    } else if (value == G) {
        sector = 2 + (B - R) / chroma;
    }
    // Hues between magenta and red come out negative: magenta gives sector -1, which wraps to 5/6.
    return {Repeat(sector / 6, 1), chroma / value, value};
}

std::string Color::ToHex() const {
    const Color32 bytes = Color32::From(*this);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.R, bytes.G, bytes.B, bytes.A);
}

Color32 Color32::From(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

}  // namespace Engine
