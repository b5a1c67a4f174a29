/*
 * Fits one stair's label and break zone to its size in the world, and animates its colours through
 * the mesh's property block. Blink and Highlight share the component's tweens, and each kills the
 * running ones before adding its own. The setup function of a tween reads the colours it starts
 * from, so the way back continues from where the whitening ended.
 */
#include "world/stairs/Stair.h"

#include "common/math/MathExtensions.h"
#include "engine/base/Format.h"
#include "engine/canvas/WorldText.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "world/stairs/StairColors.h"

namespace CodeBase {
namespace {

// In the order of StairColors::Properties, which makes the two shadow colours the ones at 0.9.
const StairColors::Set White = {Color::White(), Color::White(), Color{0.9f, 0.9f, 0.9f, 0.9f},
                                Color{0.9f, 0.9f, 0.9f, 0.9f}, Color::White()};

/// Ends exactly on `to`, which is where a blink must come back to.
StairColors::Set Blend(const StairColors::Set& from, const StairColors::Set& to, float t) {
    if (t >= 1) return to;
    StairColors::Set colors;
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = Engine::LerpUnclamped(from[i], to[i], t);
    return colors;
}

}  // namespace

Engine::Bounds Stair::WorldBounds() const { return _meshRenderer->WorldBounds(); }

void Stair::SetMultiplier(float value, const std::string& format) {
    // The label is formatted from the rounded value, so it agrees with Multiplier(): 1.25 is kept
    // as 1.2 and reads x1.2 in F1.
    _multiplier = MathExtensions::RoundToDecimalPlaces(value, 1);
    if (_label) _label->SetText(Engine::Format("x{0:" + format + "}", _multiplier));
}

void Stair::AlignTextLeft() {
    if (!_label) return;
    const Engine::Bounds bounds = WorldBounds();
    Object& label = _label->Self();
    // The text is laid out about its object, so its left edge is half its width before it.
    const float halfWidth = 0.25f * _label->Size * static_cast<float>(_label->Text().size()) * label.LossyScale().x;
    // A character counts as half the text size wide. At size 2 and scale 1, "x1.5" has a half
    // width of 0.25 * 2 * 4 = 2, so the object goes 2.4 from the stair's left side and the text
    // starts 0.4 from it.
    label.SetPosition(Vec3(bounds.Min().x + 0.4f + halfWidth, label.Position().y, bounds.Center.z));
}

void Stair::AlignTextCenter() {
    if (!_label) return;
    const Engine::Bounds bounds = WorldBounds();
    Object& label = _label->Self();
    label.SetPosition(Vec3(bounds.Center.x, label.Position().y, bounds.Center.z));
}

void Stair::UpdateBreakZoneCollider() {
    if (!_breakZoneCollider) return;
    Engine::BoxCollider& zone = *_breakZoneCollider;
    zone.SetCenter(Vec3(0));
    zone.SetSize(Vec3(1));
    // The box is measured in scaled units, so the world offset is divided by the scale. At a y
    // scale of 4 an offset of 1 gives -0.25: the box becomes 0.75 tall, centred at -0.125, and
    // spans -0.5 to 0.25, which lowers only the top.
    const float amount = -_breakZoneOffset / zone.Self().LossyScale().y;
    zone.SetCenter(Vec3(0, amount / 2, 0));
    zone.SetSize(Vec3(1, 1 + amount, 1));
}

Tween Stair::ToWhite(float duration) {
    // The renderer must be set; Blink and Highlight test it before they call.
    Engine::MeshRenderer& renderer = *_meshRenderer;
    return Tweens().Custom(duration, [&renderer] {
        const StairColors::Set from = StairColors::Read(renderer.GetPropertyBlock());
        return [&renderer, from](float t) { StairColors::Write(renderer.EditPropertyBlock(), Blend(from, White, t)); };
    });
}

void Stair::Blink() {
    if (!_meshRenderer) return;
    Engine::MeshRenderer& renderer = *_meshRenderer;
    const StairColors::Set rest = StairColors::Read(renderer.GetPropertyBlock());
    Tweens().Kill();
    Tween back = Tweens().Custom(_blinkDuration * 2 / 3, [&renderer, rest] {
        const StairColors::Set from = StairColors::Read(renderer.GetPropertyBlock());
        return [&renderer, from, rest](float t) {
            StairColors::Write(renderer.EditPropertyBlock(), Blend(from, rest, t));
        };
    });
    // One third of the time whitens and two thirds return: about 0.067 s and 0.133 s of the
    // default 0.2.
    Tweens().Sequence().Append(ToWhite(_blinkDuration / 3)).Append(back);
}

void Stair::Highlight() {
    if (!_meshRenderer) return;
    // A blink on its way back would otherwise go on writing the same block and undo the white.
    Tweens().Kill();
    ToWhite(_blinkDuration / 3);
}

// The tweens hold a plain reference to the renderer, so they must not outlive the stair.
void Stair::WhenDestroyed() { Tweens().Kill(); }

}  // namespace CodeBase
