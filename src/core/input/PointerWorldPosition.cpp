/*
 * Casts the main camera's ray through the pointer and solves for where it meets a level plane.
 */
#include "core/input/PointerWorldPosition.h"

#include <cmath>
#include <limits>

#include "core/input/IInputService.h"
#include "engine/base/Error.h"
#include "engine/render/Camera.h"

namespace CodeBase {

Engine::Camera& PointerWorldPosition::GetCamera() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) throw Engine::Error("There is no main camera to cast the pointer from");
    return *camera;
}

Engine::Vec3 PointerWorldPosition::GetPointerWorldPosition() {
    if (!_inputService) throw Engine::Error("{} has no input service", DebugName());
    const Engine::Ray ray = GetCamera().ScreenPointToRay(Engine::Vec2(_inputService->PointerPosition()));
    const float along = ray.Direction.y;
    const float tolerance = std::max(1e-6f * glm::length(ray.Direction), 8 * std::numeric_limits<float>::min());
    // With the ray starting at y = 11.2, a direction y of -0.5 and an offset of 1.2, the distance
    // is (1.2 - 11.2) / -0.5 = 20. The tolerance keeps a nearly level ray from dividing by almost
    // zero.
    const float distance = std::abs(along) < tolerance ? 0.0f : (_offset - ray.Origin.y) / along;
    return ray.At(distance);
}

}  // namespace CodeBase
