/*
 * Runs the figure's steps one at a time, from swing through landing to report. StartMove and
 * FinishMove each build a movement order for the stepping foot, hand it to StiltsSmartMover and
 * then announce the phase; the order's callback leads on to the next phase. The swing's
 * destination is a function, so it can follow a support foot on a platform, while the landing's is
 * a point fixed by one downward cast. _finishInitiatedData carries the cast's result to the
 * handler that ends the step.
 */
#include "character/stepping/StiltsTargetsMover.h"

#include "character/Character.h"
#include "character/hazards/CharacterZipLineMover.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/raycasts/INearMissRaycastProvider.h"
#include "character/stepping/CharacterTargetsSticking.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/states/GameStateMachineExtensions.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "ui/IUIMediator.h"

namespace CodeBase {

namespace {

/// Of the two outer reaches, so that a full step leaves the body room between the feet.
constexpr float StepShareOfReach = 0.8f;

}  // namespace

void StiltsTargetsMover::Construct(INearMissRaycastProvider& nearMissRaycastProvider,
                                   IGameStateMachine& gameStateMachine, IUIMediator& uiMediator,
                                   IConfigsService& configsService, Engine::Device& device) {
    _nearMissRaycastProvider = &nearMissRaycastProvider;
    _gameStateMachine = &gameStateMachine;
    _uiMediator = &uiMediator;
    _characterConfig = configsService.GetConfig<CharacterConfig>();
    _device = &device;
}

void StiltsTargetsMover::WhenCreated() {
    _character = &Get<Character>();
    _coreMovement = &Get<IStiltsTargetsCoreMovement>();
    _smartMover = &Get<StiltsSmartMover>();
    // Find and not Get for these two: a figure may lack them, so the code that uses them tests for
    // null.
    _targetsSticking = Find<CharacterTargetsSticking>();
    _zipLineMover = Find<CharacterZipLineMover>();
}

void StiltsTargetsMover::WhenEnabled() { _device->OnFocusChanged.Add(this, &StiltsTargetsMover::FocusChanged); }

void StiltsTargetsMover::WhenDisabled() {
    _device->OnFocusChanged.Remove(this, &StiltsTargetsMover::FocusChanged);
    // A callback that arrives while the state is Idle returns early, so a step cut off here is not
    // reported through OnFinished.
    _currentState = eTargetsMovementState::Idle;
}

void StiltsTargetsMover::FocusChanged(bool hasFocus) {
    if (!hasFocus) FinishMove();
}

std::optional<float> StiltsTargetsMover::SpeedFrom(eSide support) const {
    if (!_zipLineMover || !_zipLineMover->IsMovingOnZipline(support)) return std::nullopt;
    // A current speed of 2 and a multiplier of 1.5 give 3.
    return _smartMover->GetCurrentSpeed() * _zipLineMover->SlideMoveSpeedMultiplier();
}

bool StiltsTargetsMover::IsMoving(eSide side) const {
    return _currentState == eTargetsMovementState::Moving && side == _currentMovingTarget;
}

bool StiltsTargetsMover::IsFinishMoving(eSide side) const {
    return _currentState == eTargetsMovementState::FinalizingMovement && side == _currentMovingTarget;
}

float StiltsTargetsMover::MaxStepDistance() const {
    return StepShareOfReach * (_coreMovement->MaxRadiusL() + _coreMovement->MaxRadiusR());
}

Vec3 StiltsTargetsMover::CurrentMovingTargetPosition() const {
    return _coreMovement->GetTargetPosition(_currentMovingTarget);
}

Vec3 StiltsTargetsMover::SupportTargetPosition() const {
    return _coreMovement->GetTargetPosition(eSideExtensions::Invert(_currentMovingTarget));
}

Vec3 StiltsTargetsMover::GetNextMovePoint(Vec3 from) const {
    // The direction has length one, so the angle turns the step without changing its reach: at the
    // fallback of 20 degrees, a step of 4 goes about 3.76 along x and 1.37 up.
    const float angle = glm::radians(_characterConfig ? _characterConfig->Angle() : 20.0f);
    const Vec3 direction{std::cos(angle), std::sin(angle), 0};
    return from + direction * MaxStepDistance();
}

Vec3 StiltsTargetsMover::GetNextMovePointConsideringSticking() const {
    // The support foot is opposite the moving one, so a left step looks at the right foot's stick
    // point and the reverse. Outside a swing, or with no sticking support, the support target's
    // own position is the base.
    if (_currentState == eTargetsMovementState::Moving && _targetsSticking) {
        if (_currentMovingTarget == eSide::Left && _targetsSticking->IsStickingR()) {
            return GetNextMovePoint(_targetsSticking->GetTargetStickPointR());
        }
        if (_currentMovingTarget == eSide::Right && _targetsSticking->IsStickingL()) {
            return GetNextMovePoint(_targetsSticking->GetTargetStickPointL());
        }
    }
    return GetNextMovePoint(SupportTargetPosition());
}

// Raised by one unit so that ground level with the foot, or slightly above it, still lies below
// the start of the cast.
Vec3 StiltsTargetsMover::GetCastFrom() const { return CurrentMovingTargetPosition() + Vec3(0, 1, 0); }

void StiltsTargetsMover::StartMove() {
    if (_currentState != eTargetsMovementState::Idle) return;
    if (_uiMediator->IsOpen(eUIWindows::ShopSkins)) return;
    if (!GameStateMachineExtensions::IsInMovableState(*_gameStateMachine)) return;
    _currentState = eTargetsMovementState::Moving;
    // The foot farther ahead stays as support. The side has to be set before SpeedFrom and the
    // destination function read it.
    _currentMovingTarget = eSideExtensions::Invert(_coreMovement->GetFurthestTarget());

    auto order = std::make_shared<TargetMovementInfo>();
    order->Movement = eTargetMovement::Linear;
    order->DestinationEvalType = eTargetMovementDestinationEvalType::Dynamic;
    order->DestinationPointDynamic = [this] { return GetNextMovePointConsideringSticking(); };
    order->IsLeading = true;
    // An interrupted swing also goes on to FinishMove, so the state does not stay Moving with no
    // order left to end it.
    order->CallbackInvocationMethod = eCallbackInvocationMethod::InvokeOnInterrupt;
    order->Callback = [this] { FinishMove(); };
    order->Speed = SpeedFrom(eSideExtensions::Invert(_currentMovingTarget));
    // A copy, because a callback run during MoveTarget could end the step and reset
    // _currentMovingTarget to None before the event is raised.
    const eSide stepping = _currentMovingTarget;
    _smartMover->MoveTarget(stepping, order);
    OnStarted(stepping);
}

void StiltsTargetsMover::FinishMove() {
    if (_currentState != eTargetsMovementState::Moving) return;
    // Written first: if the landing order interrupts the swing, the swing's callback calls
    // FinishMove again, which then returns at the test above.
    _currentState = eTargetsMovementState::FinalizingMovement;
    const eSide stepping = _currentMovingTarget;
    const Vec3 from = GetCastFrom();
    const Vec3 foot = CurrentMovingTargetPosition();
    const RaycastResult result = _nearMissRaycastProvider->RaycastDown(from, foot);
    // A near miss lands like a hit, at the point the cast reports. The result is stored before the
    // order goes out because the handlers take the collider from it.
    const bool success = result.Result == eRaycastResult::HitSuccess || result.Result == eRaycastResult::NearMiss;
    _finishInitiatedData = {from, result, success};

    auto order = std::make_shared<TargetMovementInfo>();
    order->Movement = eTargetMovement::Linear;
    // Over nothing there is no point to land on: the foot sinks straight down by a step's length and fails there.
    order->DestinationPointStatic =
        result.Result == eRaycastResult::HitNothing ? foot - Vec3(0, MaxStepDistance(), 0) : result.Hit;
    order->IsLeading = true;
    // A successful landing that is interrupted still ends the step and reports it; a failing one
    // does not run its callback, and so does not kill the character, on an interrupt.
    order->CallbackInvocationMethod =
        success ? eCallbackInvocationMethod::InvokeOnInterrupt : eCallbackInvocationMethod::DonInvokeOnInterrupt;
    if (success) {
        order->Callback = [this] { FinishMovementCallbackHandler(_currentMovingTarget, nullptr); };
    } else {
        order->Callback = [this] { FinishFailMovementCallbackHandler(_currentMovingTarget); };
    }
    order->Speed = SpeedFrom(eSideExtensions::Invert(stepping));
    _smartMover->MoveTarget(stepping, order);
    OnFinishInitiated(stepping);
}

void StiltsTargetsMover::FinishMovementCallbackHandler(eSide side, Engine::Collider* overrideCollider) {
    // Only the landing foot's own landing ends here; a platform or a zip line under the other foot does not.
    if (_currentState != eTargetsMovementState::FinalizingMovement || side != _currentMovingTarget) return;
    _currentState = eTargetsMovementState::Idle;
    _currentMovingTarget = eSide::None;
    // Taken out before the data is cleared. All state is reset before OnFinished, since a handler
    // may call StartMove at once, as PlayerMovementInput does, and must find Idle.
    Engine::Collider* const remembered = _finishInitiatedData.Result.Collider.Get();
    _finishInitiatedData = {};
    const Vec3 at = _coreMovement->GetTargetPosition(side);
    OnFinished(side, at, true, overrideCollider ? overrideCollider : remembered);
}

void StiltsTargetsMover::FinishFailMovementCallbackHandler(eSide side) {
    if (_currentState != eTargetsMovementState::FinalizingMovement) return;
    Engine::Collider* const remembered = _finishInitiatedData.Result.Collider.Get();
    _currentState = eTargetsMovementState::Idle;
    _currentMovingTarget = eSide::None;
    _finishInitiatedData = {};
    // Comes before the report, so that OnFinished handlers which ask whether the character is
    // dead, PlayerMovementInput among them, ask after the drop.
    _character->DropDead(true);
    const Vec3 at = _coreMovement->GetTargetPosition(side);
    OnFinished(side, at, false, remembered);
}

}  // namespace CodeBase
