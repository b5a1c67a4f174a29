#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "character/raycasts/INearMissRaycastProvider.h"
#include "character/raycasts/IPhysicsRaycastProvider.h"

namespace CodeBase {

class IConfigsService;

/// The landing cast: when the cast under the foot fails it looks a little to the sides for good ground and lands
/// there; when it succeeds beside a sharp rise or drop it reports the same point as a near miss.
class NearMissRaycastProvider final : public Component, public INearMissRaycastProvider {
public:
    static void Describe(Fields<NearMissRaycastProvider>& fields);

    /// Without a config of its own it takes the first record of the type.
    void Construct(IPhysicsRaycastProvider& physicsRaycastProvider, IConfigsService& configsService);

    bool NearMissCheck(const RaycastResult& mainResult, Vec3 from, RaycastResult& nearMissRaycastData) override;
    bool NearMissCheck(Vec3 from, RaycastResult& nearMissRaycastData) override;
    RaycastResult RaycastDown(Vec3 from, Vec3 targetPosition) override;
    RaycastResult RaycastDown(const NearMissRaycastProviderConfig& config, Vec3 from, Vec3 targetPosition) override;
    bool NearMissCheck(const NearMissRaycastProviderConfig& config, const RaycastResult& mainResult, Vec3 from,
                       RaycastResult& nearMissRaycastData, eSide sides) override;

    /// Strictly nearer in the x-z plane.
    static bool IsACloserThanB(Vec3 anchor, Vec3 a, Vec3 b);
    /// The nearer of the two in the x-z plane; `a` on a tie.
    static Vec3 ClosestPointProjection(Vec3 anchor, Vec3 a, Vec3 b) { return IsACloserThanB(anchor, b, a) ? b : a; }

    Event<const RaycastResult&> OnNearMiss;

private:
    using StopRule = std::function<bool(const RaycastResult& current, const RaycastResult& previous)>;

    RaycastResult Cast(const NearMissRaycastProviderConfig& config, Vec3 from);
    std::optional<RaycastResultFromTo> Search(const NearMissRaycastProviderConfig& config, Vec3 from, float distance,
                                              eSide sides, const StopRule& stop);
    std::optional<RaycastResultFromTo> RaycastDownFromTo(const NearMissRaycastProviderConfig& config, Vec3 from,
                                                         Vec3 to, const StopRule& stop);

    std::shared_ptr<NearMissRaycastProviderConfig> _config;
    IPhysicsRaycastProvider* _physicsRaycastProvider = nullptr;
};

}  // namespace CodeBase
