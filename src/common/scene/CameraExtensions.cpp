/*
 * Measures what a camera sees and converts points between viewport, screen, world and camera
 * space. Nothing is kept between calls. The two field-of-view and size conversions at the end take
 * no camera: they read the screen size from the current world's services each time, so that world
 * must already have a `Screen`.
 */
#include "common/scene/CameraExtensions.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace CodeBase::CameraExtensions {

namespace {

/// Height over width.
float ScreenAspect() {
    const Engine::Screen& screen = Engine::World::Current().Services().Resolve<Engine::Screen>();
    return static_cast<float>(screen.Height) / static_cast<float>(screen.Width);
}

}  // namespace

float CameraWidthInWorldSpace(const Engine::Camera& camera, float cameraPositionZ) {
    // The sign is dropped so that a camera's own z can be passed: one at z = -10 sees the plane z
    // = 0 at depth 10.
    const float depth = std::abs(cameraPositionZ);
    return camera.ViewportToWorldPoint({1, 1, depth}).x - camera.ViewportToWorldPoint({0, 0, depth}).x;
}

Vec2 GetCameraPlane(const Engine::Camera& camera, float depth) {
    const float distance = std::abs(camera.Self().Position().z - depth);
    // Distance is measured along world z, so this fits a camera that looks along that axis. With a
    // 90 degree view at distance 10, the height is 2 × tan 45° × 10 = 20, and the width 10 at
    // aspect 0.5.
    const float height = 2 * std::tan(camera.FieldOfView / 2 * 0.017453292f) * distance;
    return {camera.Aspect() * height, height};
}

bool FindIfVisibleInMainCamera(const Engine::Camera& camera, Vec3 point) {
    const Vec3 v = camera.WorldToViewportPoint(point);
    // A point behind the camera can still project into 0..1 on x and y, so z has to be tested as
    // well.
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= 0;
}

Engine::Ray GetScreenRay(const Engine::Camera& camera, Vec2 screenPosition) {
    return camera.ScreenPointToRay(screenPosition);
}

Engine::Ray GetScreenPointerRay(const Engine::Camera& camera, Vec3 pointerScreenPosition) {
    return camera.ScreenPointToRay(Vec2(pointerScreenPosition));
}

Vec3 GetScreenToWorldPoint(const Engine::Camera& camera, Vec3 position) { return camera.ScreenToWorldPoint(position); }

Vec3 ScreenToLocalCamPos(const Engine::Camera& camera, Vec3 pointerScreenPosition, float zDistance) {
    pointerScreenPosition.z = zDistance;
    return camera.Self().InverseTransformPoint(camera.ScreenToWorldPoint(pointerScreenPosition));
}

std::array<Vec3, 4> GetFrustumWorldCorners(const Engine::Camera& camera, float zDistance) {
    return {camera.ViewportToWorldPoint({0, 0, zDistance}), camera.ViewportToWorldPoint({0, 1, zDistance}),
            camera.ViewportToWorldPoint({1, 1, zDistance}), camera.ViewportToWorldPoint({1, 0, zDistance})};
}

float VerticalToHorizontalOrthographicSize(float verticalSize) { return ScreenAspect() * verticalSize * 0.5f; }

float VerticalToHorizontalFOV(float verticalSize) {
    // The aspect scales the tangent of the half angle, not the angle itself: 60 degrees on a 1080
    // × 1920 screen gives 2 × atan(0.577 × 1.778), about 91.5.
    const float half = glm::radians(verticalSize) / 2;
    return glm::degrees(2 * std::atan(std::tan(half) * ScreenAspect()));
}

}  // namespace CodeBase::CameraExtensions
