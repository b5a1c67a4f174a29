/*
 * Moves platforms between two offsets on one axis by easing a back-and-forth phase of the elapsed
 * time.
 */
#include "world/platforms/SlidingPlatformMovers.h"

#include <cmath>

namespace CodeBase {

float PingPongPhase(float traversals) {
    // The remainder over 2 is folded about 1: 1.25 gives 0.75, and 2.5 leaves 0.5, which gives
    // 0.5.
    const float r = traversals - std::floor(traversals / 2) * 2;
    return 1 - std::abs(r - 1);
}

void HorizontalPlatformMover::WhenEnabled() { _initialPosition = Self().Position(); }

void HorizontalPlatformMover::EveryFrame() {
    _currentTime += Time().Delta();
    const float offset =
        EasingFunction::Evaluate(_easing, _minPosition, _maxPosition, PingPongPhase(_currentTime * _speed));
    // Only x is replaced, so y and z changes made elsewhere survive; the vertical mover writes all
    // three from the initial position.
    Vec3 position = Self().Position();
    position.x = _initialPosition.x + offset;
    Self().SetPosition(position);
}

void VerticalPlatformMover::WhenEnabled() {
    _initialPosition = Self().Position();
    // Dividing by the speed cancels the multiplication in `EveryFrame`, so the starting phase does
    // not depend on the speed.
    _currentTime = (_maxPosition - _minPosition) * _startingPosition01 / _speed;
}

void VerticalPlatformMover::EveryFrame() {
    _currentTime += Time().Delta();
    const float offset =
        EasingFunction::Evaluate(_easing, _minPosition, _maxPosition, PingPongPhase(_currentTime * _speed));
    Self().SetPosition(_initialPosition + Vec3(0, offset, 0));
}

}  // namespace CodeBase
