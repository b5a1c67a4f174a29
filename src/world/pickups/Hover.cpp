/*
 * Recomputes the pose each frame from the rest pose and the accumulated time, so errors do not
 * build up.
 */
#include "world/pickups/Hover.h"

#include <cmath>
#include <numbers>

namespace CodeBase {

void Hover::WhenStarted() {
    _rest = Self().LocalPosition();
    _restRotation = Self().LocalRotation();
}

void Hover::EveryFrame() {
    _time += Time().Delta();
    // A period of zero or less stops the bob but not the turn. With 1.6 s, the top comes at 0.4 s.
    const float phase = _period > 0 ? 2 * std::numbers::pi_v<float> * _time / _period : 0;
    Self().SetLocalPosition(_rest + Vec3(0, _height * std::sin(phase), 0));
    Self().SetLocalRotation(Engine::Euler(Vec3(0, _degreesPerSecond * _time, 0)) * _restRotation);
}

}  // namespace CodeBase
