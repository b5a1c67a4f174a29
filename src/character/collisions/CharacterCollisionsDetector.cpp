/*
 * Subscribes to the trigger relays on the chest, head and both stilts, and turns each contact into
 * a typed event chosen by the touched object's tag. The relay's custom tag gives the side. Enter
 * and exit contacts then go out once more as general events, whether or not a typed event was
 * raised. Two pieces of state outlive a contact: the current multiplier strip and the list of
 * stairs touched, from which the furthest is worked out.
 */
#include "character/collisions/CharacterCollisionsDetector.h"

#include <algorithm>

#include "character/Character.h"
#include "character/collisions/LevelContacts.h"
#include "character/skin/CharacterSkinInfo.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsReplacer.h"
#include "common/physics/CollisionDetector.h"
#include "engine/physics/Collider.h"

namespace CodeBase {

namespace {

// Relies on the tags that stilts are built with, 1 for left and 2 for right. A relay with any
// other tag still reports its contacts, but with no side.
eSide SideOf(const CollisionDetector& relay) {
    switch (relay.CustomTag()) {
        case 1: return eSide::Left;
        case 2: return eSide::Right;
        default: return eSide::None;
    }
}

/// The hazard's point nearest to the relay that touched it.
Vec3 ContactPoint(const Engine::Collider& other, const CollisionDetector& relay) {
    // Measured from the position of the relay's object, not from the place where the shapes met,
    // so a long stilt gives the point nearest to its object's origin.
    return other.ClosestPoint(relay.Self().Position());
}

}  // namespace

void CharacterCollisionsDetector::WhenCreated() {
    _character = &Get<Character>();
    _targetsMover = &Get<StiltsTargetsMover>();
    _skinInfo = &GetInChildren<CharacterSkinInfo>();
    _stiltsReplacer = Find<StiltsReplacer>();
}

// Each relay may be missing: Listen ignores null, and a stilt is tested before its relay is asked
// for.
void CharacterCollisionsDetector::WhenEnabled() {
    Listen(_skinInfo->ChestCollisionDetector.Get());
    Listen(_skinInfo->HeadCollisionDetector.Get());
    if (Stilt* stilt = _skinInfo->StiltL.Get()) Listen(stilt->CollisionDetector());
    if (Stilt* stilt = _skinInfo->StiltR.Get()) Listen(stilt->CollisionDetector());
    if (_stiltsReplacer) _stiltsReplacer->OnReplaced.Add(this, &CharacterCollisionsDetector::StiltsReplaced);
}

void CharacterCollisionsDetector::WhenDisabled() {
    Unlisten(_skinInfo->ChestCollisionDetector.Get());
    Unlisten(_skinInfo->HeadCollisionDetector.Get());
    // Takes the stilts that the skin info holds at this moment, so it must be kept up to date
    // through a replacement for the right pair to be released.
    if (Stilt* stilt = _skinInfo->StiltL.Get()) Unlisten(stilt->CollisionDetector());
    if (Stilt* stilt = _skinInfo->StiltR.Get()) Unlisten(stilt->CollisionDetector());
    if (_stiltsReplacer) _stiltsReplacer->OnReplaced.Remove(this, &CharacterCollisionsDetector::StiltsReplaced);
}

void CharacterCollisionsDetector::Listen(CollisionDetector* relay) {
    if (!relay) return;
    relay->OnTriggerEnterEvent.Add(this, &CharacterCollisionsDetector::Enter);
    relay->OnTriggerStayEvent.Add(this, &CharacterCollisionsDetector::Stay);
    relay->OnTriggerExitEvent.Add(this, &CharacterCollisionsDetector::Exit);
}

void CharacterCollisionsDetector::Unlisten(CollisionDetector* relay) {
    if (!relay) return;
    relay->OnTriggerEnterEvent.Remove(this, &CharacterCollisionsDetector::Enter);
    relay->OnTriggerStayEvent.Remove(this, &CharacterCollisionsDetector::Stay);
    relay->OnTriggerExitEvent.Remove(this, &CharacterCollisionsDetector::Exit);
}

void CharacterCollisionsDetector::StiltsReplaced(Stilt& left, Stilt& right) {
    for (Stilt* stilt : {&left, &right}) {
        // Removing first leaves a single subscription per stilt, even if the new pair was already
        // being listened to; otherwise one contact could be reported twice.
        Unlisten(stilt->CollisionDetector());
        Listen(stilt->CollisionDetector());
    }
}

void CharacterCollisionsDetector::Enter(Engine::Collider& other, CollisionDetector& relay) {
    const eSide side = SideOf(relay);
    Object& touched = other.Self();
    const std::string& tag = touched.Tag();
    if (tag == StiltPickupTag) {
        if (auto* pickup = touched.Find<IPickupNumber>()) {
            // A pickup that would shorten the stilts is ignored while a foot is moving. A positive
            // one counts in either case. The general event below still reports an ignored pickup.
            const bool isDropped =
                !pickup->IsPositive() && _targetsMover->CurrentState() == eTargetsMovementState::Moving;
            if (!isDropped) OnCollidedWithStiltPickup(*pickup);
        }
    } else if (tag == CollectableTag) {
        if (auto* collectable = touched.Find<ICollectable>()) OnCollidedWithCollectable(*collectable);
    } else if (tag == ShatterableTag) {
        if (auto* shatterable = touched.Find<IShatterable>()) OnCollidedWithShatterable(*shatterable);
    } else if (tag == StepMultiplierTag) {
        // Assigned even when no strip is found above the touched object, which then clears the
        // previous one.
        _detectedStepsMultiplier = touched.FindInParent<IStepsMultipliers>();
    } else if (tag == EndSequenceStairTag) {
        // A dead figure's body can still fall across stairs; those contacts must not move the
        // furthest stair.
        if (!_character->IsDead()) EnterStair(touched);
    } else if (tag == LavaTag) {
        OnCollidedWithLava(side, ContactPoint(other, relay));
    } else if (tag == AcidTag) {
        OnAcidEnter(side, ContactPoint(other, relay));
    }
    // Runs after the typed listeners and still passes the collider on, so they must not destroy it
    // immediately.
    OnTriggerEnterEvent(side, other, relay);
}

void CharacterCollisionsDetector::Stay(Engine::Collider& other, CollisionDetector& relay) {
    const eSide side = SideOf(relay);
    const std::string& tag = other.Self().Tag();
    // Chest and head contacts without a side are left out here, while acid and zip lines accept
    // contacts with any side.
    if (tag == BreakZoneTag && (side == eSide::Left || side == eSide::Right)) OnStayInStiltBreakZone(side, other);
    if (tag == AcidTag) OnStayInAcid(side);
    if (tag == ZiplineTag) {
        // Level data puts the spline on the collider's parent.
        if (Object* line = other.Self().Parent()) OnZipLineStay(side, *line);
    }
}

void CharacterCollisionsDetector::Exit(Engine::Collider& other, CollisionDetector& relay) {
    const eSide side = SideOf(relay);
    const std::string& tag = other.Self().Tag();
    if (tag == StepMultiplierTag) _detectedStepsMultiplier = nullptr;
    if (tag == LavaTag) OnExitCollisionWithLava(side);
    if (tag == AcidTag) OnAcidExit(side);
    OnTriggerExitEvent(side, other, relay);
}

void CharacterCollisionsDetector::EnterStair(Object& touched) {
    IEndSequenceStair& stair = touched.GetInParent<IEndSequenceStair>();
    const bool isKnown = std::ranges::any_of(_detectedEndSequenceStairs,
                                             [&stair](const Ref<IEndSequenceStair>& known) { return known == &stair; });
    // A stair counts once, however many relays touch it or return to it, so OnEnterStair is not
    // repeated for it.
    if (isKnown) return;
    _detectedEndSequenceStairs.emplace_back(&stair);
    // Updated before the event, so a listener that reads LastDetectedStair already sees this
    // contact included. With stairs at x 10 and 14 known, touching one at 12 raises the event for
    // 12 while the last detected stair stays at 14.
    _lastDetectedStair = FurthestStair();
    OnEnterStair(stair);
}

// Changes the list as well as reading it: dead entries are dropped, and three or more stairs are
// left sorted by x.
Ref<IEndSequenceStair> CharacterCollisionsDetector::FurthestStair() {
    // Stairs destroyed with their level are forgotten.
    std::erase_if(_detectedEndSequenceStairs, [](const Ref<IEndSequenceStair>& stair) { return !stair; });
    // Dereferences the stair unchecked, which is why destroyed ones have to be erased first.
    const auto x = [](const Ref<IEndSequenceStair>& stair) { return stair->StairObject().Position().x; };
    if (_detectedEndSequenceStairs.empty()) return nullptr;
    if (_detectedEndSequenceStairs.size() == 1) return _detectedEndSequenceStairs[0];
    if (_detectedEndSequenceStairs.size() == 2) {
        // A tie gives the stair touched later.
        const Ref<IEndSequenceStair>& first = _detectedEndSequenceStairs[0];
        const Ref<IEndSequenceStair>& second = _detectedEndSequenceStairs[1];
        return x(first) > x(second) ? first : second;
    }
    // Ascending by x, so the furthest ends up at the back: 10, 14, 12 becomes 10, 12, 14 and gives
    // 14.
    std::ranges::sort(_detectedEndSequenceStairs, {}, x);
    return _detectedEndSequenceStairs.back();
}

}  // namespace CodeBase
