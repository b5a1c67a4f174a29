/*
 * Turns pointer presses and drags into a smoothed joystick axis, measured in the camera's own
 * frame so that camera movement does not count as drag. `Update` sets the centre and the target
 * drag, then eases the current drag toward it; `GetAxis` only reads that result.
 */
#include "core/input/GlobalScreenJoystick.h"

#include <algorithm>

#include "core/input/IInputService.h"
#include "engine/render/Camera.h"

namespace CodeBase {

using Engine::Vec2;
using Engine::Vec3;

Vec3 ScreenToLocalCamPos(const Engine::Camera& camera, Vec2 screenPoint, float camZ) {
    return camera.Self().InverseTransformPoint(camera.ScreenToWorldPoint(Vec3(screenPoint, camZ)));
}

Engine::Camera* GlobalScreenJoystick::FindCamera() {
    if (!_camera) _camera = Engine::Camera::Main();
    return _camera.Get();
}

void GlobalScreenJoystick::Update(float deltaTime) {
    const Vec2 pointer(_inputService.PointerPosition());
    if (_inputService.PointerDownPerformed()) {
        if (const Engine::Camera* camera = FindCamera()) {
            _startCamLocalPosition = ScreenToLocalCamPos(*camera, pointer, _config.CamZ);
        }
    } else if (_inputService.PointerPressed()) {
        if (const Engine::Camera* camera = FindCamera()) {
            _targetDragLocalCamDirection = ScreenToLocalCamPos(*camera, pointer, _config.CamZ) - _startCamLocalPosition;
            const float length = glm::length(_targetDragLocalCamDirection);
            if (!_config.FixedInitialPosition && length > _config.Radius) {
                // Moves the centre by just the excess: with a radius of 1 and a drag of 1.5 it
                // shifts 0.5 toward the pointer.
                _startCamLocalPosition += _targetDragLocalCamDirection / length * (length - _config.Radius);
            }
        }
    } else if (_inputService.PointerUpPerformed()) {
        _targetDragLocalCamDirection = Vec3(0);
    }

    if (_config.Smoothness < 0) {
        _dragLocalCamDirection = _targetDragLocalCamDirection;
    } else {
        // The cap at 1 keeps a long frame from overshooting the target.
        const float step = std::clamp(deltaTime * _config.Smoothness, 0.0f, 1.0f);
        _dragLocalCamDirection += (_targetDragLocalCamDirection - _dragLocalCamDirection) * step;
    }
}

Vec2 GlobalScreenJoystick::GetAxis() const {
    const Vec2 drag(_dragLocalCamDirection);
    const float planar = glm::length(drag);
    // A drag too short to have a direction gives zero instead of dividing by almost nothing.
    const Vec2 direction = planar > 1e-5f ? drag / planar : Vec2(0);
    return direction * (glm::length(_dragLocalCamDirection) / _config.Radius);
}

}  // namespace CodeBase
