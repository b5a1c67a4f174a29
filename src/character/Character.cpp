/*
 * Looks up a figure's parts once, when it is created, and from then on answers queries by
 * forwarding to them. Step events flow from the targets mover through this component to its own
 * listeners while it is enabled. Death and resurrection switch the same parts in opposite
 * directions: ragdoll, stilt physics and smart mover, with one flag that records which side the
 * figure is on.
 */
#include "character/Character.h"

#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/death/CharacterRagdoll.h"
#include "character/movement/CharacterBodyTargetMover.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/reactions/CharacterItemsPicker.h"
#include "character/stepping/StiltsTargetsCollisionsDetector.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "character/stilts/StiltsReplacer.h"

namespace CodeBase {

// Parts fetched with Get are used without a check afterwards, so a figure must carry them. Those
// fetched with Find may be null, and their users have to test for that.
void Character::WhenCreated() {
    _stiltsCoreMovement = &Get<IStiltsTargetsCoreMovement>();
    _bodyTargetMover = &Get<CharacterBodyTargetMover>();
    _stiltsTargetsMover = &Get<StiltsTargetsMover>();
    _stiltsInfo = &Get<CodeBase::StiltsInfo>();
    _stiltsAddRemove = &Get<StiltsAddRemove>();
    _smartMover = &Get<StiltsSmartMover>();
    _targetsCollisionsDetector = Find<StiltsTargetsCollisionsDetector>();
    _collisionsDetector = Find<CharacterCollisionsDetector>();
    _itemsPicker = Find<CharacterItemsPicker>();
    _ragdoll = Find<CharacterRagdoll>();
    _stiltsReplacer = Find<CodeBase::StiltsReplacer>();
}

// Must mirror WhenDisabled exactly, or a disabled figure would go on relaying steps.
void Character::WhenEnabled() {
    _stiltsTargetsMover->OnStarted.Add(this, &Character::MovementStarted);
    _stiltsTargetsMover->OnFinished.Add(this, &Character::MovementFinished);
}

void Character::WhenDisabled() {
    _stiltsTargetsMover->OnStarted.Remove(this, &Character::MovementStarted);
    _stiltsTargetsMover->OnFinished.Remove(this, &Character::MovementFinished);
}

Object& Character::TargetBody() const { return _bodyTargetMover->BodyTarget(); }
Object& Character::TargetL() const { return _stiltsCoreMovement->TargetL(); }
Object& Character::TargetR() const { return _stiltsCoreMovement->TargetR(); }
float Character::MaxStepDistance() const { return _stiltsTargetsMover->MaxStepDistance(); }

Object& Character::GetTarget(eSide side) const { return side == eSide::Left ? TargetL() : TargetR(); }

Object& Character::GetFurthestTarget() const {
    Object* furthest = nullptr;
    Object* closest = nullptr;
    // Both results come back through the pointers. The furthest one is dereferenced unchecked, so
    // the core movement has to set it.
    _stiltsCoreMovement->GetFurthestTarget(furthest, closest);
    return *furthest;
}

void Character::DropDead(bool force) {
    if (!force && _stiltsInfo->IsForceKeepPartsAny()) return;
    if (_isDead) return;
    // Set before any side effect, so that a nested call made by one of the steps below returns at
    // the check above.
    _isDead = true;
    Log::Info("DropDead");
    if (_ragdoll) _ragdoll->MakeRagdollDynamic();
    _stiltsInfo->ResetForceKeepParts();
    _smartMover->SetEnabled(false);
    _stiltsInfo->MakeStiltsColliders();
    // Comes after the ragdoll was made dynamic, because a kinematic body does not respond to
    // forces.
    if (_ragdoll) _ragdoll->AddDeadForceToBody(_stiltsCoreMovement->GetFurthestTarget());
    // Raised last, so listeners find the figure already dead, with its mover off and its stilts
    // solid.
    OnDead();
}

// Has no check for being dead, so calling it on a living figure repeats the steps and raises
// OnResurrect again. Forced part minimums that were reset at death are not restored.
void Character::Resurrect() {
    if (_ragdoll) _ragdoll->MakeRagdollKinematic();
    _stiltsInfo->MakeStiltsTriggers();
    _smartMover->SetEnabled(true);
    _isDead = false;
    OnResurrect();
}

void Character::Teleport(Vec3 pointL, Vec3 pointR) {
    for (const auto& [side, point] : {std::pair{eSide::Left, pointL}, std::pair{eSide::Right, pointR}}) {
        // Each foot gets an order of its own. With one shared order, the right foot's point would
        // overwrite the left's for as long as the mover held on to it.
        auto order = std::make_shared<TargetMovementInfo>();
        order->Movement = eTargetMovement::Now;
        order->DestinationPointStatic = point;
        _smartMover->MoveTarget(side, order);
    }
}

}  // namespace CodeBase
