#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace CodeBase {

class IInputService;

class IPointerWorldPosition {
public:
    virtual ~IPointerWorldPosition() = default;
    virtual Engine::Vec3 GetPointerWorldPosition() = 0;
};

/// Where the pointer's ray from the main camera meets the level plane at `_offset` above the ground.
class PointerWorldPosition final : public Engine::Component, public IPointerWorldPosition {
public:
    static void Describe(Engine::Fields<PointerWorldPosition>& fields) {
        fields("_offset", &PointerWorldPosition::_offset);
    }

    void Construct(IInputService& inputService) { _inputService = &inputService; }

    /// A plane behind the camera gives a point behind it; a ray along the plane gives the camera's position.
    /// Throws when there is no main camera.
    Engine::Vec3 GetPointerWorldPosition() override;
    static Engine::Camera& GetCamera();

private:
    float _offset = 1.2f;  ///< World units above y = 0.
    IInputService* _inputService = nullptr;
};

}  // namespace CodeBase
