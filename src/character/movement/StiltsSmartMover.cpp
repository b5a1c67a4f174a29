#include "character/movement/StiltsSmartMover.h"

#include <cmath>

#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/UpgradeConfig.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStateMachineExtensions.h"
#include "engine/base/Error.h"

namespace CodeBase {

namespace {

/// Within this much on every axis a foot has arrived.
constexpr float ArrivalTolerance = 0.05f;
constexpr float FramesPerStuckSecond = 60;

bool HasArrived(Vec3 position, Vec3 destination) {
    const Vec3 gap = glm::abs(position - destination);
    return gap.x <= ArrivalTolerance && gap.y <= ArrivalTolerance && gap.z <= ArrivalTolerance;
}

eUpgrades SpeedUpgrade(const IGameStateMachine& machine) {
    return GameStateMachineExtensions::IsSprintMode(machine) ? eUpgrades::SprintModeSpeed : eUpgrades::Speed;
}

}  // namespace

void StiltsSmartMover::Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgressService,
                                 IGameStateMachine& gameStateMachine) {
    _persistentProgressService = &persistentProgressService;
    _gameStateMachine = &gameStateMachine;
    _speedUpgradeConfig = configsService.GetConfig<UpgradeConfig>(SpeedUpgrade(gameStateMachine));
}

void StiltsSmartMover::WhenCreated() { _coreMovement = &Get<IStiltsTargetsCoreMovement>(); }

void StiltsSmartMover::Interrupt(const TargetMovementInfoPtr& order) {
    if (order && order->CallbackInvocationMethod == eCallbackInvocationMethod::InvokeOnInterrupt && order->Callback) {
        // A copy, so that a callback that clears or replaces the order does not end itself mid-call.
        const std::function<void()> callback = order->Callback;
        callback();
    }
}

void StiltsSmartMover::Replace(TargetMovementInfoPtr& slot, const TargetMovementInfoPtr& data) {
    const TargetMovementInfoPtr old = slot;
    Interrupt(old);
    // A newer order that the interrupted callback gave this foot stands.
    if (slot == old) slot = data;
}

void StiltsSmartMover::MoveTarget(eSide side, TargetMovementInfoPtr data, bool instant) {
    if (data->IsLeading) _leadingTarget = side;
    if (side == eSide::Left || side == eSide::Both) Replace(_movementInfoL, data);
    if (side == eSide::Right || side == eSide::Both) Replace(_movementInfoR, data);
    if (side != eSide::None) _stuckCheckCache.Clear();
    if (instant) MoveImpl();
}

eUpgrades StiltsSmartMover::GetSpeedUpgradeID() const { return SpeedUpgrade(*_gameStateMachine); }

Color StiltsSmartMover::GetDebugColor(eSide side) {
    return side == eSide::Left ? Color{0, 0, 1, 1} : Color{1, 0, 1, 1};
}

float StiltsSmartMover::GetCurrentSpeed() const {
    const ReactiveInt* level = _persistentProgressService->PlayerProgress().Upgrades.GetLevel(GetSpeedUpgradeID());
    const float value = _speedUpgradeConfig ? _speedUpgradeConfig->GetValue(level ? level->Value() : 1) : 0.0f;
    return value * _speedMultiplier;
}

void StiltsSmartMover::MoveImpl() {
    const eSide leading = _leadingTarget;
    if (leading != eSide::Left && leading != eSide::Right) return;
    if (!_movementInfoL || !_movementInfoR) throw Engine::Error("StiltsSmartMover has no order for a foot");
    // Held here, since a callback may replace the very order that it belongs to.
    const TargetMovementInfoPtr left = _movementInfoL;
    const TargetMovementInfoPtr right = _movementInfoR;
    Vec3 l{0};
    Vec3 r{0};
    const bool isLeftDone = CalculateMovement(eSide::Left, left, l);
    const bool isRightDone = CalculateMovement(eSide::Right, right, r);
    if (leading == eSide::Right) {
        _coreMovement->MoveTargetRAndL(l, r, false);
    } else {
        _coreMovement->MoveTargetLAndR(l, r, false);
    }
    // Only now, so that a callback finds its foot where this frame put it: a swing that ends by itself then lands
    // where it arrived, and not one frame's travel short of it, which would differ with the frame rate.
    if (isLeftDone) Fire(left, _movementInfoL);
    if (isRightDone) Fire(right, _movementInfoR);
}

void StiltsSmartMover::Fire(const TargetMovementInfoPtr& order, const TargetMovementInfoPtr& current) {
    // A replaced order has had its interruption, or has been dropped on purpose.
    if (!order->Callback || order != current) return;
    const std::function<void()> callback = order->Callback;
    callback();
    // The order itself, even if the callback has replaced it as this foot's order.
    order->Callback = nullptr;
}

bool StiltsSmartMover::CalculateMovement(eSide side, const TargetMovementInfoPtr& order, Vec3& position) {
    position = _coreMovement->GetTargetPosition(side);
    const float speed = order->Speed ? *order->Speed : GetCurrentSpeed();
    const Vec3 destination = order->EvaluateDestination();
    const float delta = Time().Delta();
    switch (order->Movement) {
        case eTargetMovement::Now: position = destination; break;
        case eTargetMovement::Linear: {
            const float step = speed * delta;
            const Vec3 toDestination = destination - position;
            const float distanceSquared = glm::dot(toDestination, toDestination);
            if (position == destination || (step >= 0 && distanceSquared <= step * step)) {
                position = destination;
            } else {
                position += toDestination / std::sqrt(distanceSquared) * step;
            }
            break;
        }
        case eTargetMovement::Lerp: {
            const float t = std::clamp(1 - std::exp(-speed * delta), 0.0f, 1.0f);
            position += (destination - position) * t;
            break;
        }
        case eTargetMovement::SOD: throw Engine::Error("eTargetMovement.SOD not implemented in StiltsSmartMover");
        case eTargetMovement::None:
        case eTargetMovement::Animated: break;
    }
    return order->Callback && (HasArrived(position, destination) || IsStuck(side, position)) && Time().TimeScale() != 0;
}

bool StiltsSmartMover::IsStuck(eSide side, Vec3 position) {
    const long frame = Time().FrameCount();
    StuckCache::PerSideCache& cache = _stuckCheckCache.GetOrAdd(side, frame, position);
    if (glm::distance(position, cache.Position) <= _stuckThreshold) {
        return _stuckSecondsDelay * FramesPerStuckSecond < static_cast<float>(frame - cache.Frame);
    }
    cache = {frame, position};
    return false;
}

}  // namespace CodeBase
