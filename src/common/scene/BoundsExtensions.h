#pragma once

#include "common/Basics.h"
#include "engine/base/Enum.h"

namespace Engine {
class BoxCollider;
class Collider;
}  // namespace Engine

namespace CodeBase {

/// What a world box is measured from; a flag set, renderers tried first.
enum class eGetBoundsBy { Renderer = 1, Collider = 2 };

/// Face centres and one-sided growth of boxes. A negative amount shrinks that side.
namespace BoundsExtensions {

Vec3 GetFaceCenterX(const Engine::Bounds& bounds);
Vec3 GetFaceCenterY(const Engine::Bounds& bounds);
Vec3 GetFaceCenterZ(const Engine::Bounds& bounds);

// Each changes the box in place, keeping the opposite face, and returns it.
Engine::Bounds ExpandTop(Engine::Bounds& bounds, float amount);
Engine::Bounds ExpandBottom(Engine::Bounds& bounds, float amount);
Engine::Bounds ExpandLeft(Engine::Bounds& bounds, float amount);
Engine::Bounds ExpandRight(Engine::Bounds& bounds, float amount);
Engine::Bounds ExpandForward(Engine::Bounds& bounds, float amount);
Engine::Bounds ExpandBack(Engine::Bounds& bounds, float amount);

/// The world box of the first renderer on the object or below it when `by` has the renderer bit, else of the first
/// collider; an empty box and false when that one is missing. Renderers are not followed by colliders.
bool TryGetWorldBounds(const Object& transform, Engine::Bounds& worldBounds, eGetBoundsBy by);

}  // namespace BoundsExtensions

namespace ColliderExtensions {

/// Within 1 cm of the collider's surface, or inside it.
bool IsPointOnSurfaceOrInside(const Engine::Collider& collider, Vec3 point);

// The box rules of `BoundsExtensions` on the collider's own centre and size.
void ExpandTop(Engine::BoxCollider& collider, float amount);
void ExpandBottom(Engine::BoxCollider& collider, float amount);
void ExpandLeft(Engine::BoxCollider& collider, float amount);
void ExpandRight(Engine::BoxCollider& collider, float amount);
void ExpandForward(Engine::BoxCollider& collider, float amount);
void ExpandBack(Engine::BoxCollider& collider, float amount);

}  // namespace ColliderExtensions

namespace LayerExtensions {

/// Whether the mask holds the layer, taken modulo 32.
bool LayerMaskEqualsLayer(Engine::LayerMask mask, int layer);
/// The index of a one-layer mask; the highest of several. An empty mask gives the lowest int, and a mask with
/// layer 31 gives 0, as the count goes through a float logarithm.
int GetLayer(Engine::LayerMask mask);

}  // namespace LayerExtensions

}  // namespace CodeBase
