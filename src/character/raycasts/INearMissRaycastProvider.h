#pragma once

#include "character/raycasts/RaycastResult.h"
#include "common/Side.h"

namespace CodeBase {

class NearMissRaycastProviderConfig;

/// The landing cast, with tolerance: a foot just beside good ground still lands there, and one on good ground at
/// the brink of a sharp rise or drop is told that it nearly missed.
class INearMissRaycastProvider {
public:
    virtual ~INearMissRaycastProvider() = default;

    virtual bool NearMissCheck(const RaycastResult& mainResult, Vec3 from, RaycastResult& nearMissRaycastData) = 0;
    virtual bool NearMissCheck(Vec3 from, RaycastResult& nearMissRaycastData) = 0;
    /// `targetPosition` is not used.
    virtual RaycastResult RaycastDown(Vec3 from, Vec3 targetPosition) = 0;
    virtual RaycastResult RaycastDown(const NearMissRaycastProviderConfig& config, Vec3 from, Vec3 targetPosition) = 0;
    /// `sides` chooses where to look: backward, forward, or both.
    virtual bool NearMissCheck(const NearMissRaycastProviderConfig& config, const RaycastResult& mainResult, Vec3 from,
                               RaycastResult& nearMissRaycastData, eSide sides) = 0;
};

}  // namespace CodeBase
