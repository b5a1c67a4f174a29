#pragma once

namespace CodeBase {

/// How a cast toward the ground ended. A near miss counts as a landing.
enum class eRaycastResult { None = 0, HitSuccess = 1, HitFailure = 2, HitNothing = 3, NearMiss = 4 };

}  // namespace CodeBase
