#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

ENGINE_ENUM(CameraClear, Sky, SolidColor, DepthOnly, Nothing);

/// Draws the layers of its mask, looking along its object's +z. Cameras draw in rising `Depth`, each into its
/// `Viewport`. Every conversion is plain math on the current `Screen`, so it works without a window.
/// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The enabled camera tagged "MainCamera" with the lowest depth, in any loaded scene; null when there is none.
    static Camera* Main();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    /// Width over height of its part of the screen.
    float Aspect() const;
    /// Its part of the screen, in pixels.
    Rect PixelRect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Viewport points run from 0 to 1 across the camera's own rectangle.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    /// Inward-facing planes (normal, distance), left, right, bottom, top, near, far: a point p is inside when
    /// dot(normal, p) + distance >= 0 for all six.
    std::array<Vec4, 6> FrustumPlanes() const;

    float FieldOfView = 40;  ///< Vertical, in degrees.
    bool IsOrthographic = false;
    float OrthographicSize = 5;  ///< Half the height seen, in world units.
    float Near = 0.3f;
    float Far = 500;
    LayerMask CullingMask = LayerMask::Everything();
    int Depth = 0;
    Rect Viewport{{0, 0}, {1, 1}};  ///< Fractions of the screen.
    CameraClear Clear = CameraClear::Sky;
    Color Background{0.53f, 0.75f, 0.92f, 1};
    /// Keeps what its opaque surfaces left in the depth buffer, for the blended surfaces that follow to read: the
    /// water's shallows, say. It costs a copy of the depth each frame, so it is off unless a camera asks.
    bool DepthTexture = false;
};

}  // namespace Engine
