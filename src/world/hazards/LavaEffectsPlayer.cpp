/*
 * Answers a stilt entering the lava with one effect and one sound; other colliders are only
 * logged. The lava's box is measured once on creation, and the effect is placed at the point of
 * that box nearest the stilt's tip.
 */
#include "world/hazards/LavaEffectsPlayer.h"

#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "core/feedback/ISoundsService.h"
#include "engine/physics/Colliders.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

void LavaEffectsPlayer::WhenCreated() {
    _collisionDetector = &GetInChildren<CollisionDetector>();
    // The box must sit on the same object as the detector, so the detector has to be found first.
    _lavaBounds = _collisionDetector->Self().Get<Engine::BoxCollider>().WorldBounds();
}

void LavaEffectsPlayer::WhenEnabled() {
    _collisionDetector->OnTriggerEnterEvent.Add(this, &LavaEffectsPlayer::Entered);
}

void LavaEffectsPlayer::WhenDisabled() {
    _collisionDetector->OnTriggerEnterEvent.Remove(this, &LavaEffectsPlayer::Entered);
}

void LavaEffectsPlayer::Entered(Engine::Collider& other, CollisionDetector&) {
    Log::Info("CollisionDetector_OnTriggerEnterEvent, collider1 = {}", other.Self().Name());
    Stilt* stilt = nullptr;
    if (!StiltsCollisionsHelper::GetStiltByColliderSafe(other, stilt)) return;
    const Vec3 at = _lavaBounds.ClosestPoint(stilt->StiltTip().Position());
    _effectsPlayer->Play(eEffects::LavaEnter, at, Vec3(0));
    _soundsService->PlaySound(eSounds::LavaEnter, 1);
}

}  // namespace CodeBase
