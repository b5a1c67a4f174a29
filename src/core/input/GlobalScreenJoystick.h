#pragma once

#include "core/input/InputSettings.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine {
class Camera;
}

namespace CodeBase {

class IInputService;

/// The point at `camZ` in front of the camera under a screen point, in the camera's own frame.
Engine::Vec3 ScreenToLocalCamPos(const Engine::Camera& camera, Engine::Vec2 screenPoint, float camZ);

/// A joystick anywhere on the screen: a press sets its centre, a drag deflects it, and the centre trails the
/// pointer at `Radius` unless it is fixed.
class GlobalScreenJoystick {
public:
    GlobalScreenJoystick(IInputService& inputService, const InputSettings& config)
        : _inputService(inputService), _config(config) {}

    /// Once a frame; `deltaTime` in seconds.
    void Update(float deltaTime);
    /// 1 at `Radius`, more beyond it.
    Engine::Vec2 GetAxis() const;

private:
    /// The main camera, found again once the kept one has gone with its scene; null when there is none.
    Engine::Camera* FindCamera();

    IInputService& _inputService;
    const InputSettings& _config;
    Engine::Vec3 _startCamLocalPosition{0};
    Engine::Vec3 _dragLocalCamDirection{0};
    Engine::Vec3 _targetDragLocalCamDirection{0};
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace CodeBase
