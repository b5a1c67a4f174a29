/*
 * Turns acid contact reports into a slow sinking of the touched foot and tracks which feet are in
 * acid. An entry report in play issues one sinking order through the smart mover, while stay
 * reports refresh a flag and frame stamp kept per foot. `EveryFrame` lets that flag lapse once the
 * reports stop, and the queries read it together with the foot's movement.
 */
#include "character/hazards/CharacterAcidDetector.h"

#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"

namespace CodeBase {

namespace {

/// How far below the foot the sinking order aims.
constexpr float SinkDepth = 2;
/// Frames without a stay report after which a foot no longer counts as in acid.
constexpr int StayFrames = 4;

}  // namespace

void CharacterAcidDetector::Describe(Fields<CharacterAcidDetector>& fields) {
    fields("_submergeSpeed", &CharacterAcidDetector::_submergeSpeed);
}

void CharacterAcidDetector::WhenCreated() {
    _characterCollisionsDetector = &Get<CharacterCollisionsDetector>();
    _targetsCoreMovement = &Get<IStiltsTargetsCoreMovement>();
    _targetsMover = &Get<StiltsTargetsMover>();
    _smartMover = &Get<StiltsSmartMover>();
}

void CharacterAcidDetector::WhenEnabled() {
    _characterCollisionsDetector->OnAcidEnter.Add(this, &CharacterAcidDetector::AcidEntered);
    _characterCollisionsDetector->OnStayInAcid.Add(this, &CharacterAcidDetector::StayedInAcid);
}

void CharacterAcidDetector::WhenDisabled() {
    _characterCollisionsDetector->OnAcidEnter.Remove(this, &CharacterAcidDetector::AcidEntered);
    _characterCollisionsDetector->OnStayInAcid.Remove(this, &CharacterAcidDetector::StayedInAcid);
}

// A foot that has begun to move counts as out of acid at once, even while its flag has yet to
// lapse.
bool CharacterAcidDetector::IsStiltLInAcid() const { return _stiltLInAcidInfo.first && !_targetsMover->IsMovingL(); }
bool CharacterAcidDetector::IsStiltRInAcid() const { return _stiltRInAcidInfo.first && !_targetsMover->IsMovingR(); }

Vec3 CharacterAcidDetector::MovementForStiltL() const {
    return _targetsCoreMovement->GetTargetPosition(eSide::Left) - Vec3(0, _submergeSpeed, 0);
}

Vec3 CharacterAcidDetector::MovementForStiltR() const {
    return _targetsCoreMovement->GetTargetPosition(eSide::Right) - Vec3(0, _submergeSpeed, 0);
}

void CharacterAcidDetector::EveryFrame() {
    const int frame = Time().FrameCount();
    for (std::pair<bool, int>* info : {&_stiltLInAcidInfo, &_stiltRInAcidInfo}) {
        // A stay report in frame 100 holds through frame 104, where the difference is 4, and the
        // flag clears in frame 105. The margin bridges frames that bring no report.
        if (frame - info->second > StayFrames) *info = {false, frame};
    }
}

void CharacterAcidDetector::AcidEntered(eSide side, Vec3) {
    Log::Info("On Acid enter");
    if (!_gameStateMachine->IsActiveExactly<PlayingState>()) return;
    if (side != eSide::Left && side != eSide::Right) return;
    // A foot already on its way keeps its order, because the sinking order would replace it.
    if (_targetsMover->IsMoving(side)) return;
    // A failing landing ends only through its own callback, which a newer order would never let run.
    if (_targetsMover->IsFinishingFailed(side)) return;
    auto sink = std::make_shared<TargetMovementInfo>();
    sink->Movement = eTargetMovement::Lerp;
    sink->DestinationEvalType = eTargetMovementDestinationEvalType::Static;
    // The goal is fixed once, at entry: a foot target at height 0.5 sinks toward -1.5, and the
    // goal does not recede as the foot goes down.
    sink->DestinationPointStatic = _targetsCoreMovement->GetTargetPosition(side) - Vec3(0, SinkDepth, 0);
    sink->Speed = _submergeSpeed;
    _smartMover->MoveTarget(side, std::move(sink));
}

// Runs in any game state, unlike the entry handler, so the flags are kept up outside play too.
void CharacterAcidDetector::StayedInAcid(eSide side) {
    if (side != eSide::Left && side != eSide::Right) return;
    (side == eSide::Left ? _stiltLInAcidInfo : _stiltRInAcidInfo) = {true, Time().FrameCount()};
}

}  // namespace CodeBase
