#pragma once

#include <array>
#include <string_view>

#include "common/Basics.h"

namespace Engine {
class PropertyBlock;
}

namespace CodeBase::StairColors {

/// The five colours of the stair shader, in the order they are set.
inline constexpr std::array<std::string_view, 5> Properties = {"_ColorLight", "_ColorDark", "_ShadowLight",
                                                               "_ShadowDark", "_SpecularColor"};

using Set = std::array<Color, 5>;

/// The stair's colours as its block holds them; clear black where a colour is missing.
Set Read(const Engine::PropertyBlock& block);
void Write(Engine::PropertyBlock& block, const Set& colors);
/// The five colours of one stair of base colour `base`; the shadow turns in hue and value by the shifts.
Set FromBase(Color base, float shadowHueShift, float shadowValueShift);

}  // namespace CodeBase::StairColors
