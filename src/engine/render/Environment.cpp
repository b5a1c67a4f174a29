/*
 * Registers the fields of the environment and of the outline under their described names, and
 * finds the direction towards the sun.
 */
#include "engine/render/Environment.h"

#include "engine/assets/Codecs.h"
#include "engine/render/Outline.h"
#include "engine/scene/Object.h"

namespace Engine {

void Environment::Describe(Fields<Environment>& fields) {
    fields("SunColor", &Environment::SunColor)("SkyTop", &Environment::SkyTop)("Horizon", &Environment::Horizon)(
        "SkyFill", &Environment::SkyFill)("ShadowTint", &Environment::ShadowTint)("RimColor", &Environment::RimColor)(
        "RimStrength", &Environment::RimStrength)("FogStart", &Environment::FogStart)("FogEnd", &Environment::FogEnd)(
        "ShadowSoftness", &Environment::ShadowSoftness);
}

// Forward is the way the light travels, so it is negated to point at the sun. An inactive or
// disabled component gives a fixed direction from above instead.
Vec3 Environment::SunDirection() const {
    if (!IsActiveAndEnabled()) return Normalized(Vec3(-0.4f, 0.8f, -0.45f));
    return -Self().Forward();
}

void Outline::Describe(Fields<Outline>& fields) {
    fields("Color", &Outline::Tint)("BackColor", &Outline::BackTint)("FrontFill", &Outline::FrontFill)(
        "BackFill", &Outline::BackFill)("Width", &Outline::Width);
}

}  // namespace Engine
