#pragma once

#include <memory>
#include <optional>

#include "common/Basics.h"
#include "common/dynamics/SecondOrderDynamics.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"

namespace CodeBase {

class GumCollisionDetector;
class GumConfig;
class IConfigsService;

/// Lays the gum's strand between the feet stuck to it: the ends follow the feet, the middle lags and swings as it
/// stretches, and the strand thins the longer it gets. Its spline has three points: the left end, the middle and
/// the right end.
class GumSplinePointsUpdater final : public Component {
public:
    static void Describe(Fields<GumSplinePointsUpdater>& fields) {
        fields("_splineComputer", &GumSplinePointsUpdater::_splineComputer)("_splineMesh",
                                                                            &GumSplinePointsUpdater::_splineMesh);
    }

    void Construct(IConfigsService& configsService);

    /// Moves one point to a foot at `to`, a little toward the body and out past the foot; a `smoothness` above 0
    /// eases it there at that rate a second.
    void MoveSplinePoint(int index, Vec3 to, float smoothness);
    /// `now` sets the middle between the ends, without the lag.
    void UpdateMiddlePoint(bool now);
    /// Eases the strand's thickness toward that of its length.
    void UpdateMeshSize();
    /// 0 while slack, 1 from the longest stretch on.
    float GetStretch01() const;
    /// From end to end, in world units.
    float GetGumStretchLength() const;
    Vec3 GetSplineMiddlePosition() const;

private:
    void WhenCreated() override;
    void EveryFrame() override;

    Ref<Engine::Spline> _splineComputer;
    Ref<Engine::SplineMesh> _splineMesh;
    GumCollisionDetector* _gumCollisionDetector = nullptr;
    std::shared_ptr<GumConfig> _gumConfig;  ///< Null when the records lack it: the strand then stays as laid.
    std::optional<SecondOrderDynamicsVector3> _middlePointSOD;
};

}  // namespace CodeBase
