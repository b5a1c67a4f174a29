/*
 * Two independent reactions to the same kind of trigger relay, which each component finds among
 * its children on creation and listens to only while enabled. One plays effects: a splash for a
 * stilt, a boil for anything else. The other raises the drag of bodies that enter and puts their
 * former drag back as they leave.
 */
#include "world/hazards/AcidEffectsPlayer.h"

#include <glm/gtx/norm.hpp>

#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "engine/physics/Collider.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

namespace {

/// Squared distance between two boiling effects.
constexpr float BoilSpacingSquared = 2;

}  // namespace

void AcidEffectsPlayer::WhenCreated() { _collisionDetector = &GetInChildren<CollisionDetector>(); }

void AcidEffectsPlayer::WhenEnabled() {
    _collisionDetector->OnTriggerEnterEvent.Add(this, &AcidEffectsPlayer::Entered);
}

void AcidEffectsPlayer::WhenDisabled() {
    _collisionDetector->OnTriggerEnterEvent.Remove(this, &AcidEffectsPlayer::Entered);
}

void AcidEffectsPlayer::Entered(Engine::Collider& other, CollisionDetector&) {
    Stilt* stilt = nullptr;
    if (StiltsCollisionsHelper::GetStiltByColliderSafe(other, stilt)) {
        // A stilt splashes at its tip, lifted by 0.1, and never reaches the boiling branch, so its
        // contacts don't affect the spacing below.
        _effectsPlayer->Play(eEffects::AcidEnter, stilt->StiltTip().Position() + Vec3(0, 0.1f, 0), Vec3(0));
        return;
    }
    // Searched from one unit above the object, which favours a point on the upper side of the
    // collider.
    const Vec3 at = _acidCollider->ClosestPoint(other.Self().Position() + Vec3(0, 1, 0));
    // Compares squares to spare a root: 1 apart gives 1 and is skipped, 1.5 apart gives 2.25 and
    // boils. The remembered position changes only when an effect plays, so spacing is measured
    // from the last visible one.
    if (glm::distance2(at, _lastBoilPosition) <= BoilSpacingSquared) return;
    _lastBoilPosition = at;
    _effectsPlayer->Play(eEffects::AcidBoiling, at, Vec3(0));
}

void AcidRigidbodiesAbsorber::WhenCreated() { _collisionDetector = &GetInChildren<CollisionDetector>(); }

void AcidRigidbodiesAbsorber::WhenEnabled() {
    _collisionDetector->OnTriggerEnterEvent.Add(this, &AcidRigidbodiesAbsorber::Entered);
    _collisionDetector->OnTriggerExitEvent.Add(this, &AcidRigidbodiesAbsorber::Exited);
}

void AcidRigidbodiesAbsorber::WhenDisabled() {
    _collisionDetector->OnTriggerEnterEvent.Remove(this, &AcidRigidbodiesAbsorber::Entered);
    _collisionDetector->OnTriggerExitEvent.Remove(this, &AcidRigidbodiesAbsorber::Exited);
}

void AcidRigidbodiesAbsorber::Entered(Engine::Collider& other, CollisionDetector&) {
    auto* body = other.Self().Find<Engine::Rigidbody>();
    if (!body) return;
    // Entries whose body has since gone are dropped here, as no exit would clear them.
    std::erase_if(_objectsInside, [](const auto& inside) { return !inside.first; });
    const auto same = [body](const auto& inside) { return inside.first == body; };
    // A body already listed must not be stored twice: its drag is the raised one by now, and
    // saving that would lose the original. With the default of 12, a body of drag 0.5 keeps 0.5 on
    // record.
    if (std::ranges::any_of(_objectsInside, same)) return;
    _objectsInside.emplace_back(body, body->Drag());
    body->SetDrag(_absorbedRigidbodiesDrag);
}

void AcidRigidbodiesAbsorber::Exited(Engine::Collider& other, CollisionDetector&) {
    auto* body = other.Self().Find<Engine::Rigidbody>();
    if (!body) return;
    const auto same = [body](const auto& inside) { return inside.first == body; };
    const auto found = std::ranges::find_if(_objectsInside, same);
    if (found == _objectsInside.end()) return;
    body->SetDrag(found->second);
    _objectsInside.erase(found);
}

}  // namespace CodeBase
