/*
 * Works out a renderer's final look by layering its property blocks over its material and the
 * globals, then deriving whatever shades were not given. A null environment is allowed and yields
 * the default shadow tint.
 */
#include "engine/render/Looks.h"

#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"

namespace Engine {

const Material& MaterialOf(const Renderer& renderer, int materialIndex) {
    const std::shared_ptr<Material>& material = renderer.SharedMaterial(materialIndex);
    return material ? *material : renderer.DefaultMaterial();
}

SurfaceLook LookOf(const Renderer& renderer, const Environment* environment, const PropertyBlock& globals,
                   int materialIndex) {
    const Material& material = MaterialOf(renderer, materialIndex);
    const PropertyBlock& own = renderer.GetPropertyBlock(materialIndex);
    const PropertyBlock& block = renderer.GetPropertyBlock();
    // The first hit wins: the block for this material index, the renderer's block, the material,
    // then the globals.
    const auto color = [&](std::string_view name) -> std::optional<Color> {
        if (auto found = own.FindColor(name)) return found;
        if (auto found = block.FindColor(name)) return found;
        if (auto found = material.Properties.FindColor(name)) return found;
        return globals.FindColor(name);
    };
    SurfaceLook look;
    look.Shade = material.Shading;
    look.Blend = material.Blending;
    look.Base = color("_Color").value_or(color("_TintColor").value_or(color("_ColorLight").value_or(Color::White())));
    const Color tint = environment ? environment->ShadowTint : Environment{}.ShadowTint;
    // Alpha is set to 1 so that a see-through base does not thin the shades derived from it. A
    // white base gives a `Dark` of 0.86, 0.86, 0.92.
    const Color base = look.Base.WithAlpha(1);
    look.Dark = color("_ColorDark").value_or(base * Color{0.86f, 0.86f, 0.92f, 1});
    look.ShadowLight = color("_ShadowLight").value_or(base * tint);
    look.ShadowDark = color("_ShadowDark").value_or(base * tint * Color{0.85f, 0.85f, 0.9f, 1});
    // Asks the material first: without the property there, an emission set in a block or the
    // globals is ignored.
    if (material.HasProperty("_EmissionColor")) look.Emission = color("_EmissionColor").value_or(Color::Clear());
    look.Specular = color("_SpecularColor").value_or(Color::Clear());
    // Same order as for colours, except that the globals are not searched.
    look.Image = own.FindTexture("_MainTex");
    if (!look.Image) look.Image = block.FindTexture("_MainTex");
    if (!look.Image) look.Image = material.GetTexture("_MainTex");
    look.ReceivesShadows = renderer.ReceivesShadows;
    return look;
}

}  // namespace Engine
