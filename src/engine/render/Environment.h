#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The light and the air of the scenes: a sun shining along its object's forward axis, a sky fill, a rim, a
/// gradient sky and fog in the horizon's colour. The first active one is used; without one the defaults hold.
class Environment final : public Component {
public:
    static void Describe(Fields<Environment>& fields);

    /// Towards the sun, in the world.
    Vec3 SunDirection() const;

    Color SunColor{1.0f, 0.95f, 0.85f, 1};
    Color SkyTop{0.36f, 0.62f, 0.92f, 1};
    Color Horizon{0.80f, 0.90f, 0.98f, 1};     ///< Also the fog's colour.
    Color SkyFill{0.55f, 0.70f, 0.95f, 1};     ///< The cool light from above, in shadow too.
    Color ShadowTint{0.45f, 0.50f, 0.78f, 1};  ///< Shadowed colour is the surface's times this, never black.
    Color RimColor{1.0f, 0.96f, 0.9f, 1};
    float RimStrength = 0.18f;
    float FogStart = 30;  ///< World units from the camera.
    float FogEnd = 140;
    float ShadowSoftness = 1.5f;  ///< In texels of the shadow map.
};

}  // namespace Engine
