#pragma once

#include "common/Basics.h"
#include "common/physics/RaycastResult.h"
#include "engine/physics/Physics.h"

// Tools for level work. Debug lines show only while a level is being built, so in the game the drawing forms
// draw nothing; their durations are seconds.

namespace CodeBase::RaycastExtensions {

/// An unlimited ray against `hitMask`: a success when the object hit is on a layer of `correctMask`. `hit` is
/// written only on a hit.
eRaycastResult Raycast(Engine::Physics& physics, Vec3 from, Vec3 direction, Engine::LayerMask hitMask,
                       Engine::LayerMask correctMask, Engine::RaycastHit& hit, float debugTime = -1);
/// Straight down.
eRaycastResult RaycastDown(Engine::Physics& physics, Vec3 from, Engine::LayerMask customRaycastMask,
                           Engine::LayerMask customCorrectLayer, Engine::RaycastHit& hit, float debugTime = -1);

}  // namespace CodeBase::RaycastExtensions

namespace CodeBase::PhysicsBoxcastExtensions {

/// An oriented box: its four front corners about `origin`, the front being its −z face. Each back corner is the
/// negated front corner diagonally across.
struct Box {
    Vec3 localFrontTopLeft{0};
    Vec3 localFrontTopRight{0};
    Vec3 localFrontBottomLeft{0};
    Vec3 localFrontBottomRight{0};
    Vec3 origin{0};

    Box() = default;
    Box(Vec3 origin, Vec3 halfExtents);
    Box(Vec3 origin, Vec3 halfExtents, Quat orientation);

    Vec3 localBackTopLeft() const { return -localFrontBottomRight; }
    Vec3 localBackTopRight() const { return -localFrontBottomLeft; }
    Vec3 localBackBottomLeft() const { return -localFrontTopRight; }
    Vec3 localBackBottomRight() const { return -localFrontTopLeft; }

    Vec3 frontTopLeft() const { return origin + localFrontTopLeft; }
    Vec3 frontTopRight() const { return origin + localFrontTopRight; }
    Vec3 frontBottomLeft() const { return origin + localFrontBottomLeft; }
    Vec3 frontBottomRight() const { return origin + localFrontBottomRight; }
    Vec3 backTopLeft() const { return origin + localBackTopLeft(); }
    Vec3 backTopRight() const { return origin + localBackTopRight(); }
    Vec3 backBottomLeft() const { return origin + localBackBottomLeft(); }
    Vec3 backBottomRight() const { return origin + localBackBottomRight(); }

    /// Turns the front corners about the origin.
    void Rotate(Quat orientation);
};

void DrawBox(const Box& box, Color color);
void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color);
void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance, Color color);
void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float hitInfoDistance,
                      Color color);
/// Where the box's centre was when the cast hit; `origin` for a direction of no length.
Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);

}  // namespace CodeBase::PhysicsBoxcastExtensions
