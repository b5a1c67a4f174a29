#pragma once

#include <vector>

#include "engine/assets/Fields.h"

namespace CodeBase {

/// How presses count as over the UI, and the screen joystick's and swipes' tuning.
struct InputSettings {
    static void Describe(Engine::Fields<InputSettings>& fields) {
        fields("UILayersIndices", &InputSettings::UILayersIndices)(
            "PointerMovedThreshold", &InputSettings::PointerMovedThreshold)("SwipeMagnitudeThreshold",
                                                                            &InputSettings::SwipeMagnitudeThreshold)(
            "SwipeCooldownTime", &InputSettings::SwipeCooldownTime)("Radius", &InputSettings::Radius)(
            "CamZ", &InputSettings::CamZ)("FixedInitialPosition", &InputSettings::FixedInitialPosition)(
            "Smoothness", &InputSettings::Smoothness);
    }

    std::vector<int> UILayersIndices{5};  ///< Layers whose objects count as UI.
    float PointerMovedThreshold = 0.01f;  ///< Pixels a frame, each way.
    float SwipeMagnitudeThreshold = 2;    ///< World units in front of the camera.
    float SwipeCooldownTime = 0.3f;       ///< Seconds.
    float Radius = 0.1f;                  ///< The joystick's full deflection, in world units.
    float CamZ = 5;                       ///< Distance in front of the camera of the plane the pointer moves on.
    bool FixedInitialPosition = false;
    float Smoothness = -1;  ///< Per second; below 0 the joystick follows at once.
};

}  // namespace CodeBase
