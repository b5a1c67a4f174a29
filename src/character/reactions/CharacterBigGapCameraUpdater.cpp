/*
 * Follows which big gaps each stilt is inside and switches the camera rig's additional target to
 * match. Trigger events from the collisions detector arrive with a side, which selects one of two
 * lists. The target is set when a gap enters the first list and cleared when both lists are empty,
 * so the second foot changes nothing. For one gap: left enters, the hook is framed; right enters,
 * no call; left leaves, no call; right leaves, the target is cleared.
 */
#include "character/reactions/CharacterBigGapCameraUpdater.h"

#include <algorithm>

#include "character/collisions/CharacterCollisionsDetector.h"
#include "core/registry/IGameRegistry.h"
#include "engine/physics/Collider.h"
#include "world/camera/CameraRigSetup.h"
#include "world/hazards/BigGapFacade.h"

namespace CodeBase {

namespace {

/// Seconds over which the framing widens or narrows again.
constexpr float BlendDuration = 1;

bool Holds(const std::vector<Ref<BigGapFacade>>& gaps, const BigGapFacade& gap) {
    return std::ranges::any_of(gaps, [&gap](const Ref<BigGapFacade>& held) { return held == &gap; });
}

}  // namespace

void CharacterBigGapCameraUpdater::WhenCreated() { _characterCollisionsDetector = &Get<CharacterCollisionsDetector>(); }

void CharacterBigGapCameraUpdater::WhenEnabled() {
    _characterCollisionsDetector->OnTriggerEnterEvent.Add(this, &CharacterBigGapCameraUpdater::Entered);
    _characterCollisionsDetector->OnTriggerExitEvent.Add(this, &CharacterBigGapCameraUpdater::Exited);
}

void CharacterBigGapCameraUpdater::WhenDisabled() {
    _characterCollisionsDetector->OnTriggerEnterEvent.Remove(this, &CharacterBigGapCameraUpdater::Entered);
    _characterCollisionsDetector->OnTriggerExitEvent.Remove(this, &CharacterBigGapCameraUpdater::Exited);
}

std::vector<Ref<BigGapFacade>>* CharacterBigGapCameraUpdater::GapsOf(eSide side) {
    // Any other side has no list, and both handlers ignore the event on null.
    if (side == eSide::Left) return &_detectedGapsL;
    if (side == eSide::Right) return &_detectedGapsR;
    return nullptr;
}

void CharacterBigGapCameraUpdater::Entered(eSide side, Engine::Collider& other, CollisionDetector&) {
    std::vector<Ref<BigGapFacade>>* gaps = GapsOf(side);
    BigGapFacade* gap = other.Self().Find<BigGapFacade>();
    // A stilt already counted inside this gap is not added twice, so a single removal is enough on
    // exit.
    if (!gaps || !gap || Holds(*gaps, *gap)) return;
    // Has to come before the gap is stored below, or the gap would be found in the list and never
    // count as new.
    if (!Holds(_detectedGapsL, *gap) && !Holds(_detectedGapsR, *gap)) {
        Log::Info("CharacterBigGapCameraUpdater, OnNewGapDetected, gap = {}", gap->Self().Name());
        SetTarget(gap->Hook(), 1);
    }
    gaps->emplace_back(gap);
}

void CharacterBigGapCameraUpdater::Exited(eSide side, Engine::Collider& other, CollisionDetector&) {
    std::vector<Ref<BigGapFacade>>* gaps = GapsOf(side);
    BigGapFacade* gap = other.Self().Find<BigGapFacade>();
    if (!gaps || !gap) return;
    std::erase_if(*gaps, [gap](const Ref<BigGapFacade>& held) { return held == gap; });
    if (_detectedGapsL.empty() && _detectedGapsR.empty()) {
        Log::Info("CharacterBigGapCameraUpdater, OnNoGapDetected");
        SetTarget(nullptr, 0);
    }
}

void CharacterBigGapCameraUpdater::SetTarget(Object* hook, float weight) const {
    // The rig is fetched anew on each call and may be absent, in which case the framing request is
    // dropped.
    if (const Ref<CameraRigSetup> rig = _gameRegistry->CameraRigSetup())
        rig->SetAdditionalTarget(hook, weight, BlendDuration);
}

}  // namespace CodeBase
