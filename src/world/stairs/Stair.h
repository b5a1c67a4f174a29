#pragma once

#include <string>

#include "character/collisions/LevelContacts.h"
#include "common/Basics.h"
#include "engine/canvas/WorldText.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"

namespace CodeBase {

/// One stair of the end sequence: its reward multiplier with its label, a blink when the character steps on it
/// and a lasting highlight when the run ends on it. Its origin is its lower left edge.
class Stair final : public Component, public IEndSequenceStair {
public:
    static void Describe(Fields<Stair>& fields) {
        fields("_blinkDuration", &Stair::_blinkDuration)("_label", &Stair::_label)(
            "_meshRenderer", &Stair::_meshRenderer)("_breakZoneCollider", &Stair::_breakZoneCollider)(
            "_breakZoneOffset", &Stair::_breakZoneOffset)("_multiplier", &Stair::_multiplier);
    }

    float Multiplier() const { return _multiplier; }
    Engine::Bounds WorldBounds() const override;
    Object& StairObject() const override { return Self(); }
    Engine::WorldText* Label() const { return _label.Get(); }

    /// Keeps one decimal, rounded half to even; the label reads "x" and the value in `format` ("F1": x1.0).
    void SetMultiplier(float value, const std::string& format);
    void AlignTextLeft();
    void AlignTextCenter();
    /// The break zone fills the stair up to `_breakZoneOffset` world units below its top.
    void UpdateBreakZoneCollider();

    /// To white and back to its colours.
    void Blink() override;
    /// To white, staying there.
    void Highlight() override;

private:
    void WhenDestroyed() override;

    Tween ToWhite(float duration);

    float _blinkDuration = 0.2f;  ///< Seconds of game time.
    Ref<Engine::WorldText> _label;
    Ref<Engine::MeshRenderer> _meshRenderer;
    Ref<Engine::BoxCollider> _breakZoneCollider;
    float _breakZoneOffset = 0;  ///< World units.
    float _multiplier = 1;
};

}  // namespace CodeBase
