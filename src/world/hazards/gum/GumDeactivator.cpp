/*
 * Runs the gum's life from the first stuck foot to its destruction. That first contact starts two
 * coroutines: one slows the character frame by frame according to how far its feet are apart, the
 * other waits out the cooldown. The gum breaks when the cooldown ends, when the character loses
 * stilt parts, or when a step is finalizing with the feet far enough apart. `BreakSequence` then
 * plays the snap, gives the character its normal speed back and destroys the gum.
 */
#include "world/hazards/gum/GumDeactivator.h"

#include <algorithm>
#include <cmath>

#include "character/Character.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/StiltsAddRemove.h"
#include "common/math/EasingFunctionsSingle.h"
#include "common/math/MathExtensions.h"
#include "core/configs/GumConfig.h"
#include "core/configs/IConfigsService.h"
#include "engine/spline/Spline.h"
#include "world/feedback/IEffectsPlayer.h"
#include "world/hazards/gum/GumCollisionDetector.h"
#include "world/hazards/gum/GumSplinePointsUpdater.h"
#include "world/hazards/gum/GumTimerUpdater.h"

namespace CodeBase {
namespace {

constexpr int LeftEnd = 0;
constexpr int RightEnd = 2;
/// Above the body, where the slow-down shows.
constexpr float SlowDownRise = 2;

}  // namespace

void GumDeactivator::Construct(IGameRegistry&, IEffectsPlayer& effectsPlayer, IConfigsService& configsService) {
    _effectsPlayer = &effectsPlayer;
    _gumConfig = configsService.GetConfig<GumConfig>();
}

void GumDeactivator::WhenCreated() {
    _gumCollisionDetector = &Get<GumCollisionDetector>();
    _splineUpdater = &Get<GumSplinePointsUpdater>();
    _splineComputer = &GetInChildren<Engine::Spline>();
    _gumTimerUpdater = &GetInChildren<GumTimerUpdater>();
}

void GumDeactivator::WhenEnabled() {
    _gumCollisionDetector->OnStiltTargetEnter.Add(this, &GumDeactivator::StiltTargetEntered);
}

void GumDeactivator::WhenDisabled() {
    _gumCollisionDetector->OnStiltTargetEnter.Remove(this, &GumDeactivator::StiltTargetEntered);
}

void GumDeactivator::StiltTargetEntered(eSide, Object&, Character& character) {
    // While the slow-down runs, a second foot sticking changes nothing: the cooldown isn't
    // restarted and the parts event isn't subscribed to twice.
    if (!_gumConfig || !_gumCollisionDetector->HasTargets() || !_affectCharacterCor.IsEmpty()) return;
    AffectCharacter(character);
    Cooldown();
}

void GumDeactivator::AffectCharacter(Character& character) {
    _affectedCharacter = &character;
    character.StiltsPartsAddRemove().OnPartsCountChanged.Add(this, &GumDeactivator::PartsCountChanged);
    _gumTimerUpdater->RunTimer();
    _affectCharacterCor.Stop();
    _affectCharacterCor = SlowDown();
}

void GumDeactivator::Cooldown() {
    _cooldownCor.Stop();
    _cooldownCor = WaitAndBreak();
}

Task<> GumDeactivator::WaitAndBreak() {
    co_await Engine::Seconds(_gumConfig->DestroyCooldown);
    Break();
}

void GumDeactivator::PartsCountChanged(eSide, int delta) {
    // Only a loss breaks the gum: -1 does, while parts gained are ignored.
    if (delta < 0) Break();
}

// Ends the per-frame updates and the parts subscription but leaves the last speed multiplier in
// force; `BreakSequence` resets it once the snap is over.
void GumDeactivator::StopAffectingCharacter() {
    _affectCharacterCor.Stop();
    if (Character* character = _affectedCharacter.Get()) {
        character->StiltsPartsAddRemove().OnPartsCountChanged.Remove(this, &GumDeactivator::PartsCountChanged);
    }
}

void GumDeactivator::Break() {
    StopAffectingCharacter();
    // The cooldown goes on: the gum is gone before it could end.
    _breakCor.Stop();
    _breakCor = BreakSequence();
}

Task<> GumDeactivator::SlowDown() {
    const GumConfig& config = *_gumConfig;
    bool isFirstStep = true;
    while (Character* character = _affectedCharacter.Get()) {
        if (isFirstStep) {
            isFirstStep = false;
            const Vec2 at(_middleNode ? _middleNode->Position().x : Self().Position().x,
                          character->TargetBody().Position().y + SlowDownRise);
            _effectsPlayer->PlayAtUI(eEffects::GumSlowDown, at, Vec3(0));
        }
        const float stride = character->MaxStepDistance();
        const float spread = std::abs(character->TargetL().Position().x - character->TargetR().Position().x);
        // Distance between the feet along x as a share of the longest step; a stride of 0 counts
        // as no stretch instead of dividing by it.
        const float stretch = stride > 0 ? spread / stride : 0;
        const Vec2 speeds = config.SpeedMultiplier;
        // `speeds.x` is the slowest multiplier and `speeds.y` the fastest, and x must not exceed y
        // for the clamp to hold. With 0.4 and 1, a stretch of 0 gives 1, 0.5 gives 0.7, and 1 or
        // more stays at 0.4.
        character->SmartMover().SetSpeedMultiplier(
            std::clamp(speeds.y + stretch * (speeds.x - speeds.y), speeds.x, speeds.y));
        // Stretch alone isn't enough: feet past the threshold in another movement state keep the
        // gum attached.
        if (character->TargetsMover().CurrentState() == eTargetsMovementState::FinalizingMovement &&
            stretch >= config.BreakThreshold01) {
            Break();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

Task<> GumDeactivator::BreakSequence() {
    // Switched off first, since from here on this loop places the spline points itself.
    _splineUpdater->SetEnabled(false);
    // Both ends are read once, before the left one moves, so each frame interpolates from the same
    // start.
    const Vec3 from = _splineComputer->Point(LeftEnd);
    const Vec3 to = _splineComputer->Point(RightEnd);
    const float duration = _gumConfig->BreakAnimDuration;
    float elapsed = 0;
    // The last pass runs past the duration and is clamped to 1, which lands the left end exactly
    // on the right one. With a duration of 0.3 and frames of 0.2, the ratios are 0.67 and then 1.
    while (duration >= elapsed) {
        elapsed += Time().Delta();
        const float e =
            MathExtensions::Clamp01(EasingFunctionsSingle::EaseInQuad(MathExtensions::Clamp01(elapsed / duration)));
        _splineUpdater->MoveSplinePoint(LeftEnd, from + (to - from) * e, -1);
        // The middle point and the mesh are refreshed after the end has moved, so they follow its
        // new place in the same frame.
        _splineUpdater->UpdateMiddlePoint(false);
        _splineUpdater->UpdateMeshSize();
        co_await Engine::NextFrame();
    }
    if (Character* character = _affectedCharacter.Get()) character->SmartMover().SetSpeedMultiplier(1);
    _effectsPlayer->Play(eEffects::GumBreak, to, Vec3(0));
    // Comes last, after everything that still needs the gum's own members.
    Self().Destroy();
}

}  // namespace CodeBase
