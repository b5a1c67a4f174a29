#pragma once

#include <map>
#include <memory>

#include "character/movement/TargetMovementInfo.h"
#include "common/Side.h"
#include "core/Upgrades.h"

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
    /// The upgrade that sets the speed: the sprint's own in sprint mode.
    eUpgrades GetSpeedUpgradeID() const;
    /// What a debug drawing of a foot's order is coloured.
    static Color GetDebugColor(eSide side);

    /// Where each foot was when it last made progress, and on which frame.
    class StuckCache {
    public:
        struct PerSideCache {
            long Frame = 0;
            Vec3 Position{0};
        };

        /// The entry of a foot, taken now at `position` when it has none.
        PerSideCache& GetOrAdd(eSide side, long frame, Vec3 position) {
            return _perSideCaches.try_emplace(side, PerSideCache{frame, position}).first->second;
        }
        void Reset(eSide side) { _perSideCaches.erase(side); }
        void Clear() { _perSideCaches.clear(); }

    private:
        std::map<eSide, PerSideCache> _perSideCaches;
    };

private:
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
    StuckCache _stuckCheckCache;
};

}  // namespace CodeBase
