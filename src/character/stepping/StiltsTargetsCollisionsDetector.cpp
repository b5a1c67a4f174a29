/*
 * Listens to the trigger detectors on the feet and sorts what they touch by layer, with per-foot
 * lists for ground and moving ground and an event for each kind. StiltsTargetsMover sets the time
 * window: OnFinishInitiated enables the landing foot's colliders, OnFinished disables them.
 * Construct has to supply the config before a trigger fires, since the layer tests read it
 * unchecked.
 */
#include "character/stepping/StiltsTargetsCollisionsDetector.h"

#include <algorithm>

#include "character/stepping/StiltsTargetsMover.h"
#include "common/physics/CollisionDetector.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "engine/physics/Collider.h"

namespace CodeBase {

namespace {

using Colliders = std::vector<Ref<Engine::Collider>>;

// Compares addresses, so a collider that enters twice, for instance through two detectors of one
// foot, still takes one entry.
void AddOnce(Colliders& list, Engine::Collider& collider) {
    if (std::ranges::none_of(list, [&collider](const Ref<Engine::Collider>& kept) { return kept.Get() == &collider; }))
        list.emplace_back(&collider);
}

// Also sweeps out empty references, which would otherwise keep the list non-empty and make it
// report a contact.
void RemoveFrom(Colliders& list, Engine::Collider& collider) {
    std::erase_if(list, [&collider](const Ref<Engine::Collider>& kept) { return !kept || kept.Get() == &collider; });
}

}  // namespace

void StiltsTargetsCollisionsDetector::Describe(Fields<StiltsTargetsCollisionsDetector>& fields) {
    fields("_targetsCollisionDetectors", &StiltsTargetsCollisionsDetector::_targetsCollisionDetectors);
}

void StiltsTargetsCollisionsDetector::Construct(IConfigsService& configsService) {
    _generalConfig = configsService.GetConfig<GeneralConfig>();
}

void StiltsTargetsCollisionsDetector::WhenCreated() { _stiltsTargetsMover = &Get<StiltsTargetsMover>(); }

void StiltsTargetsCollisionsDetector::WhenEnabled() {
    for (const Ref<CollisionDetector>& detector : _targetsCollisionDetectors) {
        detector->Initialize();
        detector->OnTriggerEnterEvent.Add(this, &StiltsTargetsCollisionsDetector::TriggerEntered);
        detector->OnTriggerExitEvent.Add(this, &StiltsTargetsCollisionsDetector::TriggerExited);
    }
    _stiltsTargetsMover->OnFinishInitiated.Add(this, &StiltsTargetsCollisionsDetector::LandingStarted);
    _stiltsTargetsMover->OnFinished.Add(this, &StiltsTargetsCollisionsDetector::LandingEnded);
}

void StiltsTargetsCollisionsDetector::WhenDisabled() {
    for (const Ref<CollisionDetector>& detector : _targetsCollisionDetectors) {
        // A detector may be gone by the time this runs, so empty references are skipped;
        // WhenEnabled needs each one present.
        if (!detector) continue;
        detector->OnTriggerEnterEvent.Remove(this, &StiltsTargetsCollisionsDetector::TriggerEntered);
        detector->OnTriggerExitEvent.Remove(this, &StiltsTargetsCollisionsDetector::TriggerExited);
    }
    _stiltsTargetsMover->OnFinishInitiated.Remove(this, &StiltsTargetsCollisionsDetector::LandingStarted);
    _stiltsTargetsMover->OnFinished.Remove(this, &StiltsTargetsCollisionsDetector::LandingEnded);
}

void StiltsTargetsCollisionsDetector::ToggleCollider(eSide side, bool value) {
    for (const Ref<CollisionDetector>& detector : _targetsCollisionDetectors) {
        if (!detector || ConvertCustomTagToSide(detector->CustomTag()) != side) continue;
        // Switches the colliders and not the detector, so the event subscriptions stay in place.
        for (Engine::Collider* collider : detector->Self().FindAll<Engine::Collider>()) collider->SetEnabled(value);
    }
}

void StiltsTargetsCollisionsDetector::TriggerEntered(Engine::Collider& other, CollisionDetector& detector) {
    const eSide side = ConvertCustomTagToSide(detector.CustomTag());
    const int layer = other.Self().Layer();
    // The first matching group wins: a layer in both the ground and the moving ground masks counts
    // as ground. The list is updated before the event, so a handler that asks
    // IsInCollisionWithMovingGround already gets true. Failing ground is announced without being
    // stored.
    if (_generalConfig->GroundLayer.Contains(layer)) {
        AddOnce(side == eSide::Left ? _targetLCollisions : _targetRCollisions, other);
        OnCollidedWithGround(side, other);
    } else if (_generalConfig->GroundMovingLayer.Contains(layer)) {
        AddOnce(side == eSide::Left ? _collisionsMovingGroundL : _collisionsMovingGroundR, other);
        OnCollidedWithMovingGround(side, other);
    } else if (_generalConfig->GroundFailLayer.Contains(layer)) {
        OnCollidedWithGroundFail(side, other);
    }
}

void StiltsTargetsCollisionsDetector::TriggerExited(Engine::Collider& other, CollisionDetector& detector) {
    const eSide side = ConvertCustomTagToSide(detector.CustomTag());
    // The layer picks the list again, so a collider must keep its layer between enter and exit, or
    // its entry stays behind.
    const int layer = other.Self().Layer();
    if (_generalConfig->GroundLayer.Contains(layer)) {
        RemoveFrom(side == eSide::Left ? _targetLCollisions : _targetRCollisions, other);
    } else if (_generalConfig->GroundMovingLayer.Contains(layer)) {
        RemoveFrom(side == eSide::Left ? _collisionsMovingGroundL : _collisionsMovingGroundR, other);
    }
}

}  // namespace CodeBase
