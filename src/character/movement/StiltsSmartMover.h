#pragma once

#include <map>
#include <memory>

#include "character/movement/TargetMovementInfo.h"
#include "common/Side.h"

namespace CodeBase {

class IConfigsService;
class IGameStateMachine;
class IPersistentProgressService;
class IStiltsTargetsCoreMovement;
class UpgradeConfig;

/// Holds the latest order of each foot and, every frame, turns both into wanted positions that it hands to the core
/// movement in one call, so that the body solver sees the two feet together. An order's callback fires once, when its
/// foot arrives or stops making progress.
class StiltsSmartMover final : public Component {
public:
    static void Describe(Fields<StiltsSmartMover>& fields) {
        fields("_stuckSecondsDelay", &StiltsSmartMover::_stuckSecondsDelay)("_stuckThreshold",
                                                                            &StiltsSmartMover::_stuckThreshold);
    }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgressService,
                   IGameStateMachine& gameStateMachine);

    /// Replaces the order of one foot, or of both with the same object; `None` changes nothing. An interrupted order
    /// that asks for it has its callback called first, and that callback may give orders of its own.
    void MoveTarget(eSide side, TargetMovementInfoPtr data, bool instant = false);
    /// The gum slows the walk with it.
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
    /// The speed upgrade's value, in units a second, times the multiplier.
    float GetCurrentSpeed() const;
    eSide LeadingTarget() const { return _leadingTarget; }

private:
    struct PerSideCache {
        long Frame = 0;
        Vec3 Position{0};
    };

    void WhenCreated() override;
    void EveryFrame() override { MoveImpl(); }

    void MoveImpl();
    /// The wanted position; true when the order's callback is due.
    bool CalculateMovement(eSide side, const TargetMovementInfoPtr& order, Vec3& position);
    void Fire(const TargetMovementInfoPtr& order, const TargetMovementInfoPtr& current);
    bool IsStuck(eSide side, Vec3 position);
    static void Interrupt(const TargetMovementInfoPtr& order);
    void Replace(TargetMovementInfoPtr& slot, const TargetMovementInfoPtr& data);

    float _stuckSecondsDelay = 2;  ///< Times 60 frames, counted in frames even while time stands still.
    float _stuckThreshold = 0.2f;  ///< World units of progress that restart the count.
    IPersistentProgressService* _persistentProgressService = nullptr;
    std::shared_ptr<UpgradeConfig> _speedUpgradeConfig;
    IGameStateMachine* _gameStateMachine = nullptr;
    IStiltsTargetsCoreMovement* _coreMovement = nullptr;
    TargetMovementInfoPtr _movementInfoL;
    TargetMovementInfoPtr _movementInfoR;
    eSide _leadingTarget = eSide::Right;
    float _speedMultiplier = 1;
    std::map<eSide, PerSideCache> _stuckCheckCache;
};

}  // namespace CodeBase
