/*
 * Reads and writes a material's main colour through the first of three property names it has, in
 * the same order both ways, so a read looks where a write went. A material with none of them is
 * left unchanged.
 */
#include "common/rendering/MaterialExtensions.h"

#include "common/rendering/ColorExtensions.h"
#include "engine/render/Material.h"

namespace CodeBase::MaterialExtensions {

Color GetColorCustom(const Engine::Material& material) {
    for (const std::string_view name : {ColorProperty, TintColorProperty, ColorLightProperty}) {
        if (material.HasProperty(name)) return material.GetColor(name);
    }
    return Color::Clear();
}

void SetColorCustom(Engine::Material& material, Color col) {
    if (material.HasProperty(ColorProperty)) {
        material.SetColor(ColorProperty, col);
        material.SetColor("_EmissionColor", col * 0.4f);
    } else if (material.HasProperty(TintColorProperty)) {
        material.SetColor(TintColorProperty, col);
    } else if (material.HasProperty(ColorLightProperty)) {
        material.SetColor(ColorLightProperty, col);
        // The shifted tones come back opaque even if `col` is not, and each steps further: a hue
        // of 0.5 gives 0.49, 0.475 and 0.45.
        material.SetColor("_ColorDark", ColorExtensions::AddH(col, -0.01f));
        material.SetColor("_ShadowLight", ColorExtensions::AddH(col, -0.025f));
        material.SetColor("_ShadowDark", ColorExtensions::AddH(col, -0.05f));
    }
}

}  // namespace CodeBase::MaterialExtensions
