/*
 * Moves a stair's five colours in and out of a property block in one fixed order, and derives all
 * five from a base colour.
 */
#include "world/stairs/StairColors.h"

#include <algorithm>

#include "common/rendering/ColorExtensions.h"
#include "engine/render/Material.h"

namespace CodeBase::StairColors {
namespace {

/// In HSV, with the value clamped to 0..1.
Color ShiftValue(Color color, float amount) {
    Vec3 hsv = color.ToHsv();
    hsv.z = std::clamp(hsv.z + amount, 0.0f, 1.0f);
    return Color::FromHsv(hsv);
}

}  // namespace

Set Read(const Engine::PropertyBlock& block) {
    Set colors;
    for (std::size_t i = 0; i < Properties.size(); ++i)
        colors[i] = block.FindColor(Properties[i]).value_or(Color::Clear());
    return colors;
}

void Write(Engine::PropertyBlock& block, const Set& colors) {
    for (std::size_t i = 0; i < Properties.size(); ++i) block.SetColor(Properties[i], colors[i]);
}

Set FromBase(Color base, float shadowHueShift, float shadowValueShift) {
    const Vec3 hsv = base.ToHsv();
    // The shadow's value may pass 1: it is left as it is.
    const Color shadow = Color::FromHsv(Vec3(hsv.x + shadowHueShift, hsv.y, hsv.z + shadowValueShift));
    Color light = base;
    // This colour copies the base, alpha included, so the alpha is set here; the others are
    // rebuilt from HSV, which carries none.
    light.A = 1;
    // For a base value of 0.9 the dark colour gets 0.8 and the specular stops at 1.
    return {light, ShiftValue(base, -0.1f), shadow, ShiftValue(shadow, -0.1f), ShiftValue(base, 0.2f)};
}

}  // namespace CodeBase::StairColors
