#pragma once

#include <array>

#include "common/Basics.h"

namespace Engine {
class Camera;
}

namespace CodeBase::CameraExtensions {

/// World units across the view at that distance in front of the camera.
float CameraWidthInWorldSpace(const Engine::Camera& camera, float cameraPositionZ);
/// The perspective view's (width, height) at a world z.
Vec2 GetCameraPlane(const Engine::Camera& camera, float depth);
/// Inside the view, edges and the camera plane included.
bool FindIfVisibleInMainCamera(const Engine::Camera& camera, Vec3 point);
Engine::Ray GetScreenRay(const Engine::Camera& camera, Vec2 screenPosition);
Engine::Ray GetScreenPointerRay(const Engine::Camera& camera, Vec3 pointerScreenPosition);
Vec3 GetScreenToWorldPoint(const Engine::Camera& camera, Vec3 position);
/// The screen point at `zDistance` in front of the camera, in the camera's own space.
Vec3 ScreenToLocalCamPos(const Engine::Camera& camera, Vec3 pointerScreenPosition, float zDistance);
/// Bottom-left, top-left, top-right, bottom-right.
std::array<Vec3, 4> GetFrustumWorldCorners(const Engine::Camera& camera, float zDistance);

// Both take the screen's height over its width as the aspect.
/// The orthographic half height at which the view is `verticalSize` wide.
float VerticalToHorizontalOrthographicSize(float verticalSize);
/// Degrees: the vertical field of view at which the horizontal one is `verticalSize`.
float VerticalToHorizontalFOV(float verticalSize);

}  // namespace CodeBase::CameraExtensions
