/*
 * Dresses one strip section from its entry and animates its plate's colour. Creation finds the
 * renderer, box and label that later calls write through, so `Setup` and `SetupSize` rely on it
 * having run. Each public colour change kills the running tweens before it starts its own.
 */
#include "world/multipliers/Multiplier.h"

#include "common/rendering/ColorExtensions.h"
#include "engine/base/Format.h"
#include "engine/canvas/WorldText.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"

namespace CodeBase::StepMultipliers {

void Multiplier::WhenCreated() {
    _spriteRenderer = &Get<Engine::SpriteRenderer>();
    _boxCollider = &Get<Engine::BoxCollider>();
    _text = Self().FindInChildren<Engine::WorldText>(Engine::Inactive::Include);
    // Kept before `Setup` overwrites the label, so that a second `Setup` still finds the {0}
    // placeholder.
    if (_text) _textFormat = _text->Text();
}

void Multiplier::Setup(const SectionInfo& sectionInfo) {
    _sectionInfo = sectionInfo;
    if (_text) _text->SetText(Engine::Format(_textFormat, _sectionInfo.Multiplier));
    _spriteRenderer->SetColor(_sectionInfo.Color);
}

void Multiplier::SetupSize(float width, float length) {
    _spriteRenderer->Size = Vec2(width, length);
    _boxCollider->SetSize(Vec3(width, length, 0.5f));
}

bool Multiplier::ContainsPoint(Vec3 point) const { return _boxCollider->WorldBounds().Contains(point); }

Tween Multiplier::ToColor(Color to, float duration) {
    Engine::SpriteRenderer& sprite = *_spriteRenderer;
    return Tweens().Custom(duration, [&sprite, to] {
        // Read inside the callback rather than when `ToColor` is called, so that a tween further
        // down a sequence can pick up the colour the one before it left.
        const Color from = sprite.GetColor();
        return [&sprite, from, to](float t) { sprite.SetColor(t >= 1 ? to : Engine::LerpUnclamped(from, to, t)); };
    });
}

void Multiplier::Blink() {
    Tweens().Kill();
    // A third of the time up and two thirds back: 0.2 s gives about 0.067 s and 0.133 s.
    Tween up = ToColor(_sectionInfo.HighlightedColor, _blinkDuration / 3);
    Tween back = ToColor(_sectionInfo.Color, _blinkDuration * 2 / 3);
    Tweens().Sequence().Append(up).Append(back);
}

void Multiplier::Desaturate() {
    Tweens().Kill();
    ToColor(ColorExtensions::Desaturate(_sectionInfo.Color, 0), _blinkDuration);
}

void Multiplier::ResetColor() {
    Tweens().Kill();
    ToColor(_sectionInfo.Color, _blinkDuration);
}

}  // namespace CodeBase::StepMultipliers
