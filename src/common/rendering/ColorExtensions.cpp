/*
 * Edits colours by value, taking one and returning a changed copy. The hue, saturation and value
 * edits share one helper, which converts to HSV, lets a small lambda alter the components and
 * converts back. Alpha, desaturation and the comparisons work on the channels directly.
 */
#include "common/rendering/ColorExtensions.h"

#include <cmath>
#include <cstdlib>

namespace CodeBase::ColorExtensions {

namespace {

template <class Change>
Color EditHsv(Color color, Change change) {
    Vec3 hsv = color.ToHsv();
    change(hsv);
    return Color::FromHsv(hsv).WithAlpha(1);
}

// The limit itself is out: 10 and 12 are near for 3 but not for 2.
bool Near(std::uint8_t a, std::uint8_t b, std::uint8_t approx) { return std::abs(int(a) - int(b)) < approx; }

}  // namespace

Color AddH(Color color, float value) {
    // A hue of 0.9 plus 0.2 wraps to about 0.1, while 0.1 minus 0.2 stays about -0.1 and is left
    // to the conversion back.
    return EditHsv(color, [&](Vec3& hsv) { hsv.x = std::fmod(hsv.x + value, 1.0f); });
}
Color AddS(Color color, float value) {
    return EditHsv(color, [&](Vec3& hsv) { hsv.y = glm::clamp(hsv.y + value, 0.0f, 1.0f); });
}
Color AddV(Color color, float value) {
    return EditHsv(color, [&](Vec3& hsv) { hsv.z = glm::clamp(hsv.z + value, 0.0f, 1.0f); });
}
Color SetH(Color color, float value) {
    return EditHsv(color, [&](Vec3& hsv) { hsv.x = value; });
}
Color SetHS(Color color, float valueH, float valueS) {
    return EditHsv(color, [&](Vec3& hsv) { hsv = {valueH, valueS, hsv.z}; });
}
Color SetS(Color color, float valueS) {
    return EditHsv(color, [&](Vec3& hsv) { hsv.y = valueS; });
}
Color SetV(Color color, float value) {
    return EditHsv(color, [&](Vec3& hsv) { hsv.z = value; });
}

Color SetA(Color color, float value) { return color.WithAlpha(value); }

Color Desaturate(Color input, float saturation) {
    // The weights add up to about 1, so a grey input keeps its brightness.
    const float l = 0.2126729f * input.R + 0.7151522f * input.G + 0.072175f * input.B;
    // Nothing is clamped: pure red at saturation 2 gives red about 1.79 and green about -0.21.
    return {l + (input.R - l) * saturation, l + (input.G - l) * saturation, l + (input.B - l) * saturation, input.A};
}

bool IsColorsEqual(Engine::Color32 a, Engine::Color32 b) { return a == b; }

bool IsColorsApproximatelyEqual(Engine::Color32 a, Engine::Color32 b, std::uint8_t approx) {
    return Near(a.A, b.A, approx) && Near(a.R, b.R, approx) && Near(a.G, b.G, approx) && Near(a.B, b.B, approx);
}

}  // namespace CodeBase::ColorExtensions
