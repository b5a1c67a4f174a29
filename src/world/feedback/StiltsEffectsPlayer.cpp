/*
 * Two components that turn a character's step events into effects. StiltsEffectsPlayer picks step
 * and break effects by the stilts worn; EmojiPlayer shows a cheering text after a long step. Both
 * look up the character above them when enabled, subscribe to its targets mover, and unsubscribe
 * when disabled. In the first, the handlers gather facts from the character and pass them as plain
 * values to the PlayStepStart, PlayLanding and PlayBreak rules. The effects player has to be set
 * before an event arrives.
 */
#include "world/feedback/StiltsEffectsPlayer.h"

#include "character/Character.h"
#include "character/reactions/StiltsCollisionResponse.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "character/stilts/StiltsInfo.h"
#include "character/stilts/StiltsReplacer.h"
#include "core/progress/PlayerProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/physics/Collider.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {
namespace {

/// Landings a little above the ground, so the puff is not cut by it.
constexpr float LandingLift = 0.05f;

}  // namespace

eEffects StiltsEffectsPlayer::StiltIDToStepEffectID(eShopItem stiltID) {
    switch (stiltID) {
        case eShopItem::StiltsIce: return eEffects::StepFrost;
        case eShopItem::StiltsFire: return eEffects::StepFire;
        case eShopItem::StiltsBamboo: return eEffects::StepLeaves;
        case eShopItem::StiltsWand: return eEffects::StepMagic;
        case eShopItem::StiltsTrafficLight: return eEffects::StepElectric;
        case eShopItem::StiltsFairy: return eEffects::StepFairy;
        // Stilts without a step effect of their own land here, match stilts among them: their
        // burning is handled at the step's start and at the break.
        default: return eEffects::Step;
    }
}

eEffects StiltsEffectsPlayer::StiltIDToBreakEffectID(eShopItem stiltID) {
    switch (stiltID) {
        case eShopItem::StiltsMatch: return eEffects::StiltMatchBurn;
        case eShopItem::StiltsIce: return eEffects::BreakFrost;
        case eShopItem::StiltsFire: return eEffects::BreakFire;
        case eShopItem::StiltsBamboo: return eEffects::BreakLeaves;
        case eShopItem::StiltsWand: return eEffects::BreakMagic;
        case eShopItem::StiltsTrafficLight: return eEffects::BreakElectric;
        case eShopItem::StiltsFairy: return eEffects::BreakFairy;
        default: return eEffects::Break;
    }
}

void StiltsEffectsPlayer::Construct(IEffectsPlayer& effectsPlayer, IPersistentProgressService& progress) {
    _effectsPlayer = &effectsPlayer;
    _progress = &progress;
}

eShopItem StiltsEffectsPlayer::WornStilts(eShopItem replacedID) const {
    // A replacement worn at the moment takes precedence over the choice saved in the player's
    // progress, which is read afresh on each call.
    if (replacedID != eShopItem::None) return replacedID;
    return _progress->PlayerProgress().ShopItemsData.ChosenItems().Get(eShopTab::Stilts);
}

void StiltsEffectsPlayer::PlayStepStart(eShopItem worn, bool hasParts, bool lowestIsLastPart, Vec3 tip) {
    // Match stilts burn at the tip as a step begins, but only once the lowest remaining part is
    // the special last one. Other stilts show nothing at this point.
    if (worn == eShopItem::StiltsMatch && hasParts && lowestIsLastPart)
        _effectsPlayer->Play(eEffects::StiltMatchBurn, tip, Vec3(0));
}

void StiltsEffectsPlayer::PlayLanding(eShopItem worn, bool success, Vec3 landing, const std::string& groundTag) {
    if (!success) return;
    // The ground comes before the stilt: on a cloud even fire or ice stilts raise the cloud puff.
    const eEffects effect = groundTag == CloudTag ? eEffects::StepCloud : StiltIDToStepEffectID(worn);
    _effectsPlayer->Play(effect, landing + Vec3(0, LandingLift, 0), Vec3(0));
}

void StiltsEffectsPlayer::PlayBreak(eShopItem worn, bool isLastPart, Vec3 partTop) {
    // Match stilts burn only their special last part; their ordinary parts break without an effect.
    if (worn == eShopItem::StiltsMatch && !isLastPart) return;
    _effectsPlayer->Play(StiltIDToBreakEffectID(worn), partTop, Vec3(0));
}

void StiltsEffectsPlayer::WhenEnabled() {
    _character = Self().FindInParent<Character>();
    // Without a character above, the component stays idle, and WhenDisabled returns early in the
    // same way.
    if (!_character) return;
    _character->TargetsMover().OnStarted.Add(this, &StiltsEffectsPlayer::OnStepStarted);
    _character->TargetsMover().OnFinished.Add(this, &StiltsEffectsPlayer::OnStepFinished);
    // Looked up again on every enabling. It may be absent, in which case steps still have their
    // effects and only the break effects are missing.
    _breakResponse = _character->Self().Find<StiltsCollisionResponse>();
    if (_breakResponse) _breakResponse->OnBreak.Add(this, &StiltsEffectsPlayer::PartBreaking);
}

void StiltsEffectsPlayer::WhenDisabled() {
    if (!_character) return;
    // Uses the character remembered on enabling, not a new search, so the handlers are removed
    // from the same object they were added to. Each Add above needs its Remove here, or a later
    // enabling would subscribe twice.
    _character->TargetsMover().OnStarted.Remove(this, &StiltsEffectsPlayer::OnStepStarted);
    _character->TargetsMover().OnFinished.Remove(this, &StiltsEffectsPlayer::OnStepFinished);
    if (_breakResponse) _breakResponse->OnBreak.Remove(this, &StiltsEffectsPlayer::PartBreaking);
}

eShopItem StiltsEffectsPlayer::Replaced() const {
    const StiltsReplacer* replacer = _character->StiltsReplacer();
    // None stands for no replacement, which makes WornStilts fall back to the saved choice.
    return replacer ? replacer->CurrentStiltsID() : eShopItem::None;
}

void StiltsEffectsPlayer::OnStepStarted(eSide side) {
    Stilt* stilt = _character->StiltsInfo().GetStilt(side);
    // A side without a stilt has neither a tip nor parts to ask about.
    if (!stilt) return;
    const StiltPart* lowest = stilt->PeekLastPart();
    // A stilt may have run out of parts, so lowest can be null; it then counts as not being the
    // last part.
    PlayStepStart(WornStilts(Replaced()), stilt->PartsCount() > 0, lowest && lowest->IsLastPart(),
                  stilt->GetActualTipPositionWorld());
}

void StiltsEffectsPlayer::OnStepFinished(eSide, Vec3 landing, bool success, Engine::Collider* ground) {
    PlayLanding(WornStilts(Replaced()), success, landing, ground ? ground->Self().Tag() : std::string());
}

void StiltsEffectsPlayer::OnBreak(const StiltPart& part) {
    // Passes the top of the breaking part, so the effect appears there and not at the stilt's tip.
    PlayBreak(WornStilts(Replaced()), part.IsLastPart(), part.TopPoint());
}

void EmojiPlayer::WhenEnabled() {
    _character = Self().FindInParent<Character>();
    if (!_character) return;
    _character->TargetsMover().OnStarted.Add(this, &EmojiPlayer::OnStepStarted);
    _character->TargetsMover().OnFinished.Add(this, &EmojiPlayer::OnStepFinished);
}

void EmojiPlayer::WhenDisabled() {
    if (!_character) return;
    _character->TargetsMover().OnStarted.Remove(this, &EmojiPlayer::OnStepStarted);
    _character->TargetsMover().OnFinished.Remove(this, &EmojiPlayer::OnStepFinished);
}

// The start is taken from the furthest target as the step begins; by the landing that target may
// have moved, so it has to be remembered now.
void EmojiPlayer::OnStepStarted(eSide) { RememberStart(_character->GetFurthestTarget().Position()); }

void EmojiPlayer::OnStepFinished(eSide, Vec3 landing, bool success, Engine::Collider*) {
    CheerLanding(success, landing, _character->MaxStepDistance());
}

void EmojiPlayer::CheerLanding(bool success, Vec3 landing, float maxStepDistance) {
    // The second test also keeps the division below from a zero or negative step length.
    if (!success || maxStepDistance <= 0) return;
    // Only progress along x counts; height and depth do not make a step longer.
    const float dx = landing.x - _stepStartPosition.x;
    const float share = dx / maxStepDistance;
    // Cheers only for steps strictly between 90% and 100% of the longest. With a maximum of 2, a
    // step of 1.9 gives 0.95 and is cheered; 1.5 gives 0.75 and is not, nor is a full 2.
    if (dx <= 0 || share <= 0.9f || share >= 1) return;
    // An even draw between the two texts.
    const eEffects effect = Engine::Rng().Value() > 0.5f ? eEffects::TextOMG : eEffects::TextWOW;
    // Centred across the view and four fifths of the way up, wherever the landing was.
    _effectsPlayer->PlayAtUIViewport(effect, Vec2(0.5f, 0.8f), Vec3(0));
}

}  // namespace CodeBase
