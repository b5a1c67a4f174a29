/*
 * Switches a marker between two looks, a tinted base with a raised or flattened flag, either at
 * once or by tweens. Calls that repeat the current state return early, so they don't restart an
 * animation.
 */
#include "menus/progress/CheckpointMarkerActivator.h"

#include "engine/canvas/Image.h"

namespace CodeBase {

void CheckpointMarkerActivator::Activate(bool now) {
    if (_isActive) return;
    _isActive = true;
    Apply(_activeColor, Vec3(1), now, Engine::Ease::OutBack);
}

void CheckpointMarkerActivator::Deactivate(bool now) {
    if (!_isActive) return;
    _isActive = false;
    Apply(_inactiveColor, Vec3(1, 0, 1), now, Engine::Ease::OutQuad);
}

void CheckpointMarkerActivator::Apply(Color color, Vec3 flagScale, bool now, Engine::Ease ease) {
    // A change of state midway would otherwise leave two tweens writing the same tint and scale.
    Tweens().Kill();
    if (now) {
        _base->SetTint(color);
        _flag->Self().SetLocalScale(flagScale);
        return;
    }
    Tweens().Property(*_base, &Engine::Image::Tint, &Engine::Image::SetTint, color, _duration);
    Tweens().Scale(_flag->Self(), flagScale, _duration).SetEase(ease);
}

}  // namespace CodeBase
