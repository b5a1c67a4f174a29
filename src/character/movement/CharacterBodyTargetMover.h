#pragma once

#include <memory>
#include <optional>

#include "common/Basics.h"
#include "common/dynamics/SecondOrderDynamics.h"
#include "common/geometry/Vector2d.h"

namespace CodeBase {

class CharacterConfig;
class IConfigsService;
class StiltsInfo;
class StiltsMovementComputer;

/// Places the body target, which the skin hangs from, at the solved body position: at once, or through second-order
/// dynamics, which gives the body its springy lag behind the feet. When no position arrives for a frame it solves one
/// itself from where the feet stand.
class CharacterBodyTargetMover final : public Component {
public:
    static void Describe(Fields<CharacterBodyTargetMover>& fields) {
        fields("_body", &CharacterBodyTargetMover::_body)("_targetL", &CharacterBodyTargetMover::_targetL)(
            "_targetR", &CharacterBodyTargetMover::_targetR)("_useSOD", &CharacterBodyTargetMover::_useSOD);
    }

    void Construct(IConfigsService& configsService);

    Object& BodyTarget() const { return *_body; }
    /// Without a position it solves one from the two foot targets. A non-finite position is ignored.
    void UpdateBodyTargetPosition(bool now, std::optional<Vector2d> targetBodyPosition = std::nullopt);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void EveryFrame() override;

    Task<> PlaceAfterFirstFrame();
    std::optional<Vector2d> SolveFromFeet();
    void PlaceNow(Vector2d position);
    void Smooth(Vector2d position);

    Ref<Object> _body;
    Ref<Object> _targetL;
    Ref<Object> _targetR;
    bool _useSOD = true;
    std::shared_ptr<CharacterConfig> _characterConfig;
    StiltsMovementComputer* _stiltsMovementComputer = nullptr;
    StiltsInfo* _stiltsInfo = nullptr;
    std::optional<SecondOrderDynamics<Vec3>> _sod;
    Vec3 _bodyTargetPositionCache{0};
    long _bodyTargetPositionFrame = 0;
    long _lastUpdateFrame = 0;
};

}  // namespace CodeBase
