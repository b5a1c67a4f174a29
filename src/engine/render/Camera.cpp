/*
 * Converts points between the world, the camera's viewport and screen pixels, and picks the main
 * camera. The conversions rest on `PixelRect`, which scales the viewport by the current screen,
 * and on the view and projection matrices. Nothing is cached, so a moved camera or a resized
 * screen counts from the next call. Screen points pass through viewport points both ways, with z
 * carried as a distance, not as a depth-buffer value.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Codecs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

const Screen& CurrentScreen() { return World::Current().Services().Resolve<Screen>(); }

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields("FieldOfView", &Camera::FieldOfView)("IsOrthographic", &Camera::IsOrthographic)(
        "OrthographicSize", &Camera::OrthographicSize)("Near", &Camera::Near)("Far", &Camera::Far)(
        "CullingMask", &Camera::CullingMask)("Depth", &Camera::Depth)("Viewport", &Camera::Viewport)(
        "Clear", &Camera::Clear)("Background", &Camera::Background)("DepthTexture", &Camera::DepthTexture);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : World::Current().AllScenes().FindAll<Camera>()) {
        if (!camera->IsActiveAndEnabled() || camera->Self().Tag() != "MainCamera") continue;
        // The strict comparison keeps the first camera found when depths tie.
        if (!main || camera->Depth < main->Depth) main = camera;
    }
    return main;
}

Mat4 Camera::ViewMatrix() const {
    // The object's scale is left out, so it cannot distort the view or the distances read from it.
    const Mat4 placement = glm::translate(Mat4(1), Self().Position()) * glm::mat4_cast(Self().Rotation());
    return glm::inverse(placement);
}

Mat4 Camera::ProjectionMatrix() const {
    if (IsOrthographic) {
        const float halfWidth = OrthographicSize * Aspect();
        return glm::ortho(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, Near, Far);
    }
    return glm::perspective(FieldOfView * Deg2Rad, Aspect(), Near, Far);
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Rect Camera::PixelRect() const {
    const Vec2 screen = CurrentScreen().Size();
    // A viewport from (0, 0) to (0.5, 1) on a 540 by 960 screen covers 270 by 960 pixels, an
    // aspect of 0.28125.
    return {Viewport.Min * screen, Viewport.Max * screen};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 clip = ViewProjection() * Vec4(world, 1);
    // In perspective, w reaches zero level with the camera; the substitute keeps the division
    // finite.
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    const Vec3 local = Vec3(ViewMatrix() * Vec4(world, 1));
    // The z is negative behind the camera, where x and y can still fall within 0 to 1, so callers
    // must check it.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // The point at distance z along the ray through the viewport point, measured along the camera's forward axis.
    const Mat4 inverse = glm::inverse(ViewProjection());
    const Vec2 ndc = Vec2(viewport) * 2.0f - 1.0f;
    const Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    const Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    const Vec3 from = Vec3(nearPoint) / nearPoint.w;
    const Vec3 to = Vec3(farPoint) / farPoint.w;
    const Vec3 forward = Self().Forward();
    const float along = glm::dot(to - from, forward);
    const float nearDistance = glm::dot(from - Self().Position(), forward);
    // With `Near` 0.3 and `Far` 500, `along` is 499.7: z = 0.3 gives t = 0 and z = 500 gives t =
    // 1. Other distances extend the same line.
    const float t = along != 0 ? (viewport.z - nearDistance) / along : 0.0f;
    return from + (to - from) * t;
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    const Rect pixels = PixelRect();
    const Vec2 size = pixels.Size();
    return {size.x > 0 ? (screen.x - pixels.Min.x) / size.x : 0, size.y > 0 ? (screen.y - pixels.Min.y) / size.y : 0};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.Min + Vec2(viewport) * pixels.Size(), viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(Vec3(ScreenToViewportPoint(Vec2(screen)), screen.z));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // The ray starts on the near plane, not at the camera, so it also suits an orthographic view,
    // where rays run parallel.
    const Vec3 from = ScreenToWorldPoint(Vec3(screen, Near));
    const Vec3 to = ScreenToWorldPoint(Vec3(screen, Far));
    return {from, Normalized(to - from)};
}

std::array<Vec4, 6> Camera::FrustumPlanes() const {
    // Rows of the view-projection matrix combined, as usual for an OpenGL clip space of -w..w.
    const Mat4 m = glm::transpose(ViewProjection());
    // The transpose turns glm's columns into rows, so `m[3]` is the row that yields w.
    std::array<Vec4, 6> planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Dividing by the normal's length makes the fourth component a distance in world units.
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
    return planes;
}

}  // namespace Engine
