#pragma once

#include <string>

#include "character/collisions/LevelContacts.h"
#include "common/Basics.h"
#include "world/multipliers/SectionInfo.h"

namespace Engine {
class BoxCollider;
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace CodeBase::StepMultipliers {

/// One section of a strip: a coloured plate with its multiplier written on it, and the box a landing must be in.
/// The template's own label is the format, with {0} for the multiplier.
class Multiplier final : public Component, public IStepsMultiplierSection {
public:
    static void Describe(Fields<Multiplier>& fields) {
        fields("_blinkDuration", &Multiplier::_blinkDuration)("_sectionInfo", &Multiplier::_sectionInfo);
    }

    float MultiplierValue() const override { return _sectionInfo.Multiplier; }
    const SectionInfo& Info() const { return _sectionInfo; }

    /// Takes a copy of the entry, writes its multiplier into the label and its colour into the plate. Not
    /// `Construct`, which the container would try to fill.
    void Setup(const SectionInfo& sectionInfo);
    /// World units: across the strip, and along it.
    void SetupSize(float width, float length);
    bool ContainsPoint(Vec3 point) const;

    /// To its highlighted colour and back.
    void Blink();
    /// To the grey of its colour.
    void Desaturate();
    void ResetColor();

private:
    void WhenCreated() override;
    void WhenDestroyed() override { Tweens().Kill(); }

    Tween ToColor(Color to, float duration);

    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    Engine::WorldText* _text = nullptr;
    float _blinkDuration = 0.2f;  ///< Seconds of game time.
    SectionInfo _sectionInfo;
    Engine::BoxCollider* _boxCollider = nullptr;
    std::string _textFormat;
};

}  // namespace CodeBase::StepMultipliers
