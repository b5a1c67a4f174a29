#pragma once

#include <string_view>

#include "common/Basics.h"

namespace Engine {
class Material;
}

/// The main colour of a material, whichever family of shader it is drawn with.
namespace CodeBase::MaterialExtensions {

inline constexpr std::string_view ColorProperty = "_Color";
inline constexpr std::string_view TintColorProperty = "_TintColor";
inline constexpr std::string_view ColorLightProperty = "_ColorLight";

/// "_Color", else "_TintColor", else "_ColorLight"; clear black when it has none.
Color GetColorCustom(const Engine::Material& material);
/// Writes the first of those that it has, with the colours that go with it: a glow at 40% beside "_Color", and
/// the darker and shadow tones, a little further round the hue, beside "_ColorLight".
void SetColorCustom(Engine::Material& material, Color col);

}  // namespace CodeBase::MaterialExtensions
