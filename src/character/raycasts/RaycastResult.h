#pragma once

#include "common/Basics.h"
#include "common/physics/RaycastResult.h"
#include "engine/physics/Collider.h"

namespace CodeBase {

/// A classified cast: nothing hit carries the zero point and no collider; the empty result is `None`.
struct RaycastResult {
    eRaycastResult Result = eRaycastResult::None;
    Vec3 Hit{0};
    Ref<Engine::Collider> Collider;
};

/// Where a sampled search stopped, and the sample before it.
struct RaycastResultFromTo {
    RaycastResult StoppedOnHit;
    RaycastResult PreviousHit;
};

}  // namespace CodeBase
