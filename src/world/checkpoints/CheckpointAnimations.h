#pragma once

#include <memory>

#include "common/Basics.h"
#include "engine/render/Renderer.h"

namespace CodeBase {

/// Presses a checkpoint's base down with a flash when it is reached, and lifts it back. The base stands along its
/// local z.
class CheckpointAnimations final : public Component {
public:
    static void Describe(Fields<CheckpointAnimations>& fields) {
        fields("_time", &CheckpointAnimations::_time)("_releasedScaleY", &CheckpointAnimations::_releasedScaleY)(
            "_blinkColor", &CheckpointAnimations::_blinkColor)("_baseRenderer", &CheckpointAnimations::_baseRenderer)(
            "_releasedMaterial", &CheckpointAnimations::_releasedMaterial)("_pressedMaterial",
                                                                           &CheckpointAnimations::_pressedMaterial);
    }

    /// Ignored while the object is inactive or already pressed; with `now` the pressed look shows at once.
    void Press(bool now);
    void Release(bool now);
    bool IsPressed() const { return _isPressed; }

private:
    void WhenCreated() override { Release(true); }

    Task<> Colour(float duration, Color toColor, Color toEmission);
    Task<> PressColour(Color released, Color pressed, Color pressedEmission);
    void SetLook(Color color, Color emission);
    Color BaseColor();
    Color BaseEmission();

    float _time = 0.2f;         ///< Seconds of game time for a press or a release.
    float _releasedScaleY = 2;  ///< Along the base's local z, which stands up from the ground.
    Color _blinkColor;          ///< The glow flashed on a press.
    Ref<Engine::Renderer> _baseRenderer;
    std::shared_ptr<Engine::Material> _releasedMaterial;
    std::shared_ptr<Engine::Material> _pressedMaterial;
    bool _isPressed = true;  ///< So that the release on creation takes effect.
};

}  // namespace CodeBase
