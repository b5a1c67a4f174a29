/*
 * Measures how far the pressed pointer moved since the last tick, on a plane CamZ in front of the
 * camera, and raises OnSwipe when that step is long enough. The IsActive flag then blocks further
 * swipes until it is cleared.
 */
#include "core/input/SwipeService.h"

#include "core/input/GlobalScreenJoystick.h"
#include "core/input/IInputService.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"

namespace CodeBase {

Engine::Vec3 SwipeService::PointerCamLocalPosition() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return Engine::Vec3(0);
    return ScreenToLocalCamPos(*camera, Engine::Vec2(_inputService.PointerPosition()), _inputConfig.CamZ);
}

void SwipeService::Initialize() { _lastCamLocalPosition = PointerCamLocalPosition(); }

void SwipeService::OnDown() { _lastCamLocalPosition = PointerCamLocalPosition(); }

void SwipeService::Tick() {
    // A new press starts from its own position, so the jump from where the last press ended does
    // not count as a swipe.
    if (_inputService.PointerDownPerformed()) _lastCamLocalPosition = PointerCamLocalPosition();
    const bool isPressed = _inputService.PointerPressed();
    if (isPressed) {
        const Engine::Vec3 current = PointerCamLocalPosition();
        _pointerDeltaInCamLocalPosition = current - _lastCamLocalPosition;
        _lastCamLocalPosition = current;
    }
    const float magnitude = glm::length(_pointerDeltaInCamLocalPosition);
    const float now = Engine::Time().Time();
    if (isPressed && !_lastSwipe.IsActive && magnitude > _inputConfig.SwipeMagnitudeThreshold) {
        _lastSwipe = {true, magnitude, now};
        OnSwipe(glm::normalize(Engine::Vec2(_pointerDeltaInCamLocalPosition)));
    }
    // Release clears the flag at once. During a press, a swipe at 10.0 s with a 0.3 s cooldown
    // blocks others until after 10.3 s, and longer while the pointer keeps moving.
    if (_inputService.PointerUpPerformed() ||
        (now - _lastSwipe.Time > _inputConfig.SwipeCooldownTime && magnitude <= 0.01f)) {
        _lastSwipe.IsActive = false;
    }
}

}  // namespace CodeBase
