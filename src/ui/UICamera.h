#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace CodeBase {

/// Keeps the UI's orthographic camera framing the whole screen in pixels, so that it agrees with the screen
/// canvas, whose world space is screen pixels: a screen point unprojected at the canvas's depth lands on the canvas.
/// It draws nothing itself; the canvas draws the UI.
class UICamera final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UICamera>& fields) { fields("_distance", &UICamera::_distance); }
    void Validate(const Engine::JsonReader& source) const;

    void Fit();

private:
    void WhenEnabled() override { Fit(); }
    void EveryFrame() override { Fit(); }

    float _distance = 100;  ///< Canvas units in front of the camera at which the screen canvas lies.
};

}  // namespace CodeBase
