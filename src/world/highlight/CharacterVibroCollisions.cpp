/*
 * Collects the skin's three body detectors at creation, subscribes to them at start and lets go of
 * them on disable. Hits from the three end in one handler, which checks the character's state at
 * the moment of the hit, so the subscription can stand while the character is still alive.
 */
#include "world/highlight/CharacterVibroCollisions.h"

#include "character/Character.h"
#include "character/skin/CharacterSkinInfo.h"
#include "common/physics/CollisionDetector.h"
#include "core/feedback/IVibrationsService.h"
#include "engine/physics/Collider.h"
#include "ui/IUIMediator.h"

namespace CodeBase {

void CharacterVibroCollisions::Construct(IVibrationsService& vibrationsService, IUIMediator& uiMediator) {
    _vibrationsService = &vibrationsService;
    _uiMediator = &uiMediator;
}

void CharacterVibroCollisions::WhenCreated() {
    _character = Self().FindInParent<Character>();
    const CharacterSkinInfo* skin = Self().FindInChildren<CharacterSkinInfo>(Engine::Inactive::Include);
    // Without a skin the list stays empty, and the loops below have nothing to do.
    if (!skin) return;
    _vibroDetectors = {skin->HipsCollisionDetector, skin->ChestCollisionDetector, skin->HeadCollisionDetector};
}

void CharacterVibroCollisions::WhenStarted() {
    for (const Ref<CollisionDetector>& detector : _vibroDetectors) {
        // A skin may leave a detector unset; the others still work.
        if (!detector) continue;
        detector->Initialize();
        detector->OnCollisionEnterEvent.Add(this, &CharacterVibroCollisions::OnCollision);
    }
}

// Not subscribed again on a later enable: the character is made anew for each run.
void CharacterVibroCollisions::WhenDisabled() {
    for (const Ref<CollisionDetector>& detector : _vibroDetectors)
        if (detector) detector->OnCollisionEnterEvent.Remove(this, &CharacterVibroCollisions::OnCollision);
}

void CharacterVibroCollisions::OnCollision(const Engine::Collision& collision, CollisionDetector&) {
    const Object& other = collision.Other.Self();
    if (other.Layer() != GroundLayer && other.Layer() != GroundFailLayer) return;
    // A missing character counts as not dead, so nothing is triggered.
    if (!_character || !_character->IsDead() || _uiMediator->IsOpen(eUIWindows::Completed)) return;
    // Objects with "stilt" in their name are left out even on a ground layer. The match is
    // case-sensitive.
    if (other.Name().find("stilt") != std::string::npos) return;
    _vibrationsService->Trigger(eVibrations::DropDeadCollision);
}

}  // namespace CodeBase
