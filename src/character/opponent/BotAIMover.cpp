#include "character/opponent/BotAIMover.h"

#include "character/raycasts/INearMissRaycastProvider.h"
#include "character/raycasts/IPhysicsRaycastProvider.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "common/random/RandomExtensions.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"

namespace CodeBase {

void BotAIMover::Describe(Fields<BotAIMover>& fields) {
    fields("_nearMissRaycastProviderConfig", &BotAIMover::_nearMissRaycastProviderConfig)("_raycastYOffset",
                                                                                          &BotAIMover::_raycastYOffset);
}

void BotAIMover::Construct(INearMissRaycastProvider& nearMissRaycastProvider,
                           IPhysicsRaycastProvider& physicsRaycastProvider, IConfigsService& configsService,
                           IGameStateMachine& gameStateMachine) {
    _nearMissRaycastProvider = &nearMissRaycastProvider;
    _physicsRaycastProvider = &physicsRaycastProvider;
    _gameStateMachine = &gameStateMachine;
    _generalConfig = configsService.GetConfig<GeneralConfig>();
    _competitionConfig = configsService.GetConfig<CompetitionConfig>();
    if (!_nearMissRaycastProviderConfig) {
        _nearMissRaycastProviderConfig = configsService.GetConfig<NearMissRaycastProviderConfig>();
    }
}

void BotAIMover::WhenCreated() { _targetsMover = &Get<StiltsTargetsMover>(); }

void BotAIMover::WhenEnabled() {
    if (_generalConfig) {
        _hitMask = _generalConfig->GroundLayer | _generalConfig->GroundMovingLayer | _generalConfig->GroundFailLayer;
        _correctMask = _generalConfig->GroundLayer | _generalConfig->GroundMovingLayer;
    }
    _gameStateMachine->OnEnter.Add(this, &BotAIMover::StateEntered);
}

void BotAIMover::WhenDisabled() { _gameStateMachine->OnEnter.Remove(this, &BotAIMover::StateEntered); }

void BotAIMover::WhenStarted() { StartWhenAlreadyPlaying(); }

void BotAIMover::WhenDestroyed() { Tweens().Kill(); }

void BotAIMover::StateEntered(IExitableGameState&) {
    // Raised before the new state's entry, with the new state already active.
    if (!_gameStateMachine->IsActiveExactly<PlayingState>()) return;
    const float delay = _competitionConfig ? _competitionConfig->BotMovementDelay : 0;
    Tweens().DelayedCall(delay, [this] { StartMovement(false); }).SetUnscaled();
}

Engine::Task<> BotAIMover::StartWhenAlreadyPlaying() {
    // An opponent made while the run is under way joins it a second later.
    if (!_gameStateMachine->IsActiveExactly<PlayingState>()) co_return;
    co_await Engine::Seconds(1);
    if (_gameStateMachine->IsActiveExactly<PlayingState>()) StartMovement(false);
}

void BotAIMover::StartMovement(bool debugOneStep) {
    _movementCor.Stop();
    _movementCor = Movement(debugOneStep);
}

Engine::Task<> BotAIMover::Movement(bool debugOneStep) {
    while (true) {
        const Vec2 pause = _competitionConfig ? _competitionConfig->BotsStepsDelay : Vec2(0, 1);
        co_await Engine::Seconds(RandomExtensions::GetRandom(pause));
        Log::Info("StartMove, debugOneStep = {}", debugOneStep);
        _targetsMover->StartMove();
        Log::Info("WaitForNearMiss Start");
        co_await WaitForRelease();
        Log::Info("WaitForNearMiss Done");
        Log::Info("FinishMove");
        _targetsMover->FinishMove();
        co_await Engine::NextFrame();
        if (debugOneStep) co_return;
    }
}

Engine::Task<> BotAIMover::WaitForRelease() {
    const Probe first = DoRaycasts(eSide::Right);
    const Ref<Engine::Collider> ground = first.Main.Collider;
    // A swing that starts beside an edge comes down just past the near edge of the next ground; any other at the far
    // end of the ground below it. A swing that meets neither lands by itself at its full length.
    const bool fromEdge = first.IsNearMiss;
    const bool fromGround = first.Main.Result == eRaycastResult::HitSuccess;
    Vec3 last = _targetsMover->CurrentMovingTargetPosition();
    while (IsMoving()) {
        const Probe probe = DoRaycasts(fromEdge ? eSide::Left : eSide::Right);
        if (probe.IsNearMiss) {
            const bool sameGround = probe.NearMiss.Collider == ground;
            if (fromEdge != sameGround) co_return;
        }
        // The probes find an edge only within a band narrower than a fast foot moves in a frame (at 30 frames a
        // second), so a foot that would leave its ground by the next frame comes down now, and one past a gap comes
        // down as soon as it is over the next ground.
        const Vec3 foot = _targetsMover->CurrentMovingTargetPosition();
        const bool arrived = probe.Main.Result == eRaycastResult::HitSuccess && probe.Main.Collider != ground;
        const bool leaving = fromGround && !IsOver(foot + (foot - last), ground);
        if (fromEdge ? arrived : leaving) co_return;
        last = foot;
        co_await Engine::NextFrame();
    }
}

bool BotAIMover::IsOver(Vec3 foot, const Ref<Engine::Collider>& ground) {
    const RaycastResult below =
        _physicsRaycastProvider->RaycastDown(foot + Vec3(0, _raycastYOffset, 0), _hitMask, _correctMask);
    return below.Collider == ground;
}

Vec3 BotAIMover::GetCurrentTargetRaycastPosition() const {
    return _targetsMover->CurrentMovingTargetPosition() + Vec3(0, _raycastYOffset, 0);
}

BotAIMover::Probe BotAIMover::DoRaycasts(eSide sides) {
    const Vec3 from = GetCurrentTargetRaycastPosition();
    Probe probe;
    probe.Main = _physicsRaycastProvider->RaycastDown(from, _hitMask, _correctMask);
    if (_nearMissRaycastProviderConfig) {
        _nearMissRaycastProvider->NearMissCheck(*_nearMissRaycastProviderConfig, probe.Main, from, probe.NearMiss,
                                                sides);
    }
    probe.IsNearMiss = probe.NearMiss.Result == eRaycastResult::NearMiss;
    return probe;
}

bool BotAIMover::IsMoving() const { return _targetsMover->CurrentState() == eTargetsMovementState::Moving; }

}  // namespace CodeBase
