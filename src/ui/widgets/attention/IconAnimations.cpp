/*
 * Runs two small icon effects, a repeating shake and a single pop. Their tweens are tagged with
 * the icon object rather than the component, so `Kill(icon)` also ends tweens that another
 * component gave the same id.
 */
#include "ui/widgets/attention/IconAnimations.h"

namespace CodeBase {

using Engine::Ease;

void UIIconShaker::WhenCreated() {
    if (_iconRect) _initialIconRotation = _iconRect->Self().LocalRotation();
}

void UIIconShaker::PlayIconShake() {
    if (!_shakeIcon || !_iconRect) return;
    Object& icon = _iconRect->Self();
    icon.SetLocalRotation(_initialIconRotation);
    Engine::Tweener::Kill(icon);
    const Engine::Tweener tweens = Tweens();
    tweens.Sequence()
        .AppendInterval(1)
        .Append(tweens.PunchRotation(icon, {0, 0, _shakePower}, 0.5f, 7, 1))
        .SetLoops(Tween::Forever)
        .SetId(icon);
}

void UIIconShaker::StopIconShake() {
    if (!_shakeIcon || !_iconRect) return;
    Object& icon = _iconRect->Self();
    Engine::Tweener::Kill(icon);
    Tweens().Rotate(icon, Quat(1, 0, 0, 0), 0.2f).SetId(icon);
}

// Leaves the icon at whatever angle the shake had reached.
void UIIconShaker::StopIconShakeNow() {
    if (_iconRect) Engine::Tweener::Kill(_iconRect->Self());
}

void UIAnimateCoinIcon::Play() {
    if (_continueMenuCoinIcon.IsActive()) return;
    Object& icon = Self();
    Engine::Tweener::Kill(icon);
    // The pop works on absolute scales, so an icon authored at another scale ends up at 1.
    icon.SetLocalScale(Vec3(1));
    const Engine::Tweener tweens = Tweens();
    _continueMenuCoinIcon =
        tweens.Sequence().Append(tweens.Scale(icon, 1.5f, 0.1f)).Append(tweens.Scale(icon, 1, 0.2f)).SetId(icon);
}

}  // namespace CodeBase
