/*
 * Collects the player's foot targets as their stilts touch the gum and announces each one once
 * through `OnStiltTargetEnter`. The queries work on a fresh list of the targets that still exist,
 * so a destroyed foot drops out without any clean-up of the stored list.
 */
#include "world/hazards/gum/GumCollisionDetector.h"

#include <algorithm>

#include "character/Character.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "core/registry/IGameRegistry.h"

namespace CodeBase {

void GumCollisionDetector::WhenCreated() {
    _collisionDetector = &GetInChildren<CollisionDetector>();
    // One slot for each foot; the duplicate check in `Entered` keeps a foot from taking a second.
    _detectedStiltsTargets.reserve(2);
}

void GumCollisionDetector::WhenEnabled() {
    _collisionDetector->OnTriggerEnterEvent.Add(this, &GumCollisionDetector::Entered);
}

void GumCollisionDetector::WhenDisabled() {
    _collisionDetector->OnTriggerEnterEvent.Remove(this, &GumCollisionDetector::Entered);
}

void GumCollisionDetector::Entered(Engine::Collider& other, CollisionDetector&) {
    Stilt* stilt = nullptr;
    if (!StiltsCollisionsHelper::GetStiltByColliderSafe(other, stilt)) return;
    Character* player = _gameRegistry->MainCharacter().Get();
    if (!player) return;
    // Only the player's own stilts stick: an opponent's would otherwise hold the player's right foot.
    const eSide side = player->StiltsInfo().GetStiltSide(*stilt);
    if (side == eSide::None) return;
    Object& target = player->GetTarget(side);
    const bool isKnown =
        std::ranges::any_of(_detectedStiltsTargets, [&target](const Ref<Object>& known) { return known == &target; });
    if (isKnown) return;
    // Stored before the event is raised, because a listener such as `GumDeactivator` asks
    // `HasTargets` while handling it.
    _detectedStiltsTargets.emplace_back(&target);
    OnStiltTargetEnter(side, target, *player);
}

std::vector<Object*> GumCollisionDetector::LiveTargets() const {
    std::vector<Object*> live;
    for (const Ref<Object>& target : _detectedStiltsTargets) {
        if (target) live.push_back(target.Get());
    }
    return live;
}

bool GumCollisionDetector::HasTargets() const { return !LiveTargets().empty(); }

bool GumCollisionDetector::GetBiggestXTarget(Object*& target) const {
    const std::vector<Object*> live = LiveTargets();
    // Cleared first, so a caller that gets false also holds null.
    target = nullptr;
    if (live.empty()) return false;
    // The size test comes first and keeps index 1 from being read when one foot is left. With x at
    // 3 and 5 the second foot is chosen.
    target = live.size() == 1 || live[0]->Position().x > live[1]->Position().x ? live[0] : live[1];
    return true;
}

bool GumCollisionDetector::GetSmallestXTarget(Object*& target) const {
    const std::vector<Object*> live = LiveTargets();
    target = nullptr;
    if (live.empty()) return false;
    // With x at 3 and 5 the first foot is chosen; a tie gives the later one, as in
    // `GetBiggestXTarget`.
    target = live.size() == 1 || live[0]->Position().x < live[1]->Position().x ? live[0] : live[1];
    return true;
}

Object* GumCollisionDetector::BodyTarget() const {
    Character* player = _gameRegistry->MainCharacter().Get();
    return player ? &player->TargetBody() : nullptr;
}

}  // namespace CodeBase
