/*
 * Keeps a stilt as a stack of parts hanging down from the stick and fits its tip and collider to
 * their total length. Parts found under the stick at creation and parts made by AddPart both go
 * through AddPartInstance; RemoveLastPart takes them off from the bottom. _parts runs from top to
 * bottom, so its back is the lowest part, and whatever depends on the length is refreshed when a
 * part comes or goes.
 */
#include "character/stilts/Stilt.h"

#include "character/stilts/StiltPart.h"
#include "common/physics/CollisionDetector.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Application.h"

namespace CodeBase {

namespace {

// The two events are static and shared by all stilts, so their subscribers stay when a single
// stilt goes; this gives the engine a way to empty them.
const Engine::StaticReset eventsReset{[] {
    Stilt::OnOutOfParts.Clear();
    Stilt::OnPartsCountChanged.Clear();
}};

}  // namespace

Event<Stilt&> Stilt::OnOutOfParts;
Event<Stilt&> Stilt::OnPartsCountChanged;

void Stilt::Describe(Fields<Stilt>& fields) {
    fields("stiltStick", &Stilt::stiltStick)("stiltTip", &Stilt::stiltTip)("mainCollider", &Stilt::mainCollider)(
        "partTemplate", &Stilt::partTemplate)("initialOffset", &Stilt::initialOffset)(
        "partsSpacing", &Stilt::partsSpacing)("useCustomLastPart", &Stilt::useCustomLastPart)(
        "customLastPartTemplate", &Stilt::customLastPartTemplate)("_collisionDetector", &Stilt::_collisionDetector)(
        "_isHalfLength", &Stilt::_isHalfLength);
}

void Stilt::Validate(const Engine::JsonReader& source) const {
    source.Require(stiltStick && stiltTip, "stiltStick", "and stiltTip must both be given");
    source.Require(initialOffset >= 0, "initialOffset", "must not be negative");
    source.Require(!useCustomLastPart || customLastPartTemplate, "customLastPartTemplate",
                   "must be given with useCustomLastPart");
}

float Stilt::CalculateLength(int partsFromStart) const {
    float length = initialOffset;
    // A count beyond the stack is cut to its size: with an offset of 0.5 and three parts of length
    // 1, asking for 2 gives 2.5 and asking for 9 gives 3.5.
    const int count = std::min(partsFromStart, PartsCount());
    for (int i = 0; i < count; ++i) length += _parts[static_cast<std::size_t>(i)]->Length();
    return length;
}

Vec3 Stilt::GetBrickLocalPosition(int index) const {
    // Adds one spacing per part above: in that same stack with a spacing of 0.1, index 2 lies at
    // -(2.5 + 0.2) = -2.7.
    return {0, -(CalculateLength(index) + partsSpacing * static_cast<float>(index)), 0};
}

void Stilt::WhenCreated() {
    // A copy, since stacking re-parents each part under the stick again.
    const std::vector<Object*> children = stiltStick->Children();
    for (Object* child : children) {
        if (StiltPart* part = child->Find<StiltPart>()) AddPartInstance(*part, true);
    }
    UpdateBasedOnParts();
}

void Stilt::AddPart(bool now) {
    const StiltPart* lowest = PeekLastPart();
    // A custom last part has to stay lowest. If one is there, a plain part is added below it and
    // the two are swapped, so [A, Last] becomes [A, B, Last]; if not, the new part is itself the
    // custom one. OnPartsCountChanged fires before that swap.
    const bool wasCustomLowest = useCustomLastPart && lowest && lowest->IsLastPart();
    const bool isCustom = useCustomLastPart && !wasCustomLowest;
    Object& made = Engine::Instantiate(isCustom ? customLastPartTemplate : partTemplate,
                                       {.Parent = &*stiltStick, .Position = Vec3(9999)});
    AddPartInstance(made.Get<StiltPart>(), now);
    if (wasCustomLowest) SwapLastParts();
}

void Stilt::AddPartInstance(StiltPart& part, bool now) {
    // Measured before the part joins _parts, or its own length would push it down too far.
    const float top = CalculateLength();
    part.PickUp(*stiltStick, {0, -top, 0}, Vec3(1), false);
    _parts.emplace_back(&part);
    if (!now) part.BlinkWhite();
    UpdateBasedOnParts();
    OnPartsCountChanged(*this);
}

void Stilt::SwapLastParts() {
    const int count = PartsCount();
    if (count < 2) return;
    StiltPart& lowest = *_parts[static_cast<std::size_t>(count - 1)];
    StiltPart& above = *_parts[static_cast<std::size_t>(count - 2)];
    // Both places are worked out before the order changes. The sum of the lengths stays the same,
    // so tip and collider need no update.
    const Vec3 lowerPlace = GetBrickLocalPosition(count - 1);
    const Vec3 upperPlace = GetBrickLocalPosition(count - 2);
    above.MoveLocalNow(lowerPlace, Vec3(0));
    lowest.MoveLocalNow(upperPlace, Vec3(0));
    std::swap(_parts[static_cast<std::size_t>(count - 1)], _parts[static_cast<std::size_t>(count - 2)]);
}

void Stilt::RemoveLastPart(bool now) {
    if (_parts.empty()) return;
    // With a minimum of 2, a third part may go (2 < 2 is false) but the second may not (1 < 2).
    if (_forceKeepMinParts && PartsCount() - 1 < *_forceKeepMinParts) return;
    StiltPart& part = *_parts.back();
    if (now) {
        part.DestroyPart();
    } else {
        part.DropPart();
        part.BlinkRed();
    }
    _parts.pop_back();
    // Runs before the events, so that their handlers see the reduced stack and its new length.
    UpdateBasedOnParts();
    OnPartDropped(part);
    if (_parts.empty()) OnOutOfParts(*this);
    OnPartsCountChanged(*this);
}

void Stilt::RemoveLastParts(int amount, bool now) {
    // Where the minimum stops a removal, the remaining rounds change nothing: 3 parts, a minimum
    // of 2 and an amount of 5 leave 2.
    for (int i = 0; i < amount && !_parts.empty(); ++i) RemoveLastPart(now);
}

StiltPart* Stilt::PeekLastPart() const { return _parts.empty() ? nullptr : _parts.back().Get(); }

Vec3 Stilt::GetActualTipPositionWorld() { return stiltStick->TransformPoint({0, -CalculateLength(), 0}); }

void Stilt::UpdateBasedOnParts() {
    UpdateLength();
    UpdateTipPosition();
    UpdateCollider();
}

void Stilt::UpdateTipPosition() {
    const Vec3 tip = stiltTip->LocalPosition();
    stiltTip->SetLocalPosition({tip.x, -CalculateLength(), tip.z});
}

void Stilt::UpdateCollider() {
    if (!mainCollider) return;
    const float length = CalculateLength();
    const Vec3 centre = mainCollider->Center();
    const Vec3 size = mainCollider->Size();
    // Half the length down keeps the box's top at y = 0: a length of 3 gives a centre of -1.5 and
    // a span from 0 to -3.
    mainCollider->SetCenter({centre.x, -length / 2, centre.z});
    mainCollider->SetSize({size.x, length, size.z});
}

void Stilt::SetColliderTrigger(bool value) {
    if (mainCollider) mainCollider->SetTrigger(value);
}

int Stilt::GetCountOfAllPartsIntersectingWithBounds(const Engine::Bounds& bounds) const {
    int count = 0;
    for (const Ref<StiltPart>& part : _parts) {
        const Engine::Bounds own = part->Bounds();
        const Vec3 low = glm::max(own.Min(), bounds.Min());
        const Vec3 high = glm::min(own.Max(), bounds.Max());
        // The overlap runs from low to high on each axis, and <= also counts boxes that merely
        // touch, such as 0..1 and 1..2, where both ends are 1.
        if (low.x <= high.x && low.y <= high.y && low.z <= high.z) ++count;
    }
    return count;
}

}  // namespace CodeBase
