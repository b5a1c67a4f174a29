/*
 * Decides what happens while a stilt stays in a break zone: nothing, the loss of some parts, or
 * death. The detector's event leads to StayInBreakZone, which filters by the character's life and
 * the side's movement, asks IsDeadly about a bare stilt, and otherwise announces the break and has
 * the overlapping parts dropped. The event can come again while the overlap lasts, so the state is
 * checked anew at each call.
 */
#include "character/reactions/StiltsCollisionResponse.h"

#include "character/Character.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/physics/Collider.h"

namespace CodeBase {

void StiltsCollisionResponse::Construct(IEffectsPlayer&, IConfigsService& configsService,
                                        IGameStateMachine& gameStateMachine) {
    _gameStateMachine = &gameStateMachine;
    _characterConfig = configsService.GetConfig<CharacterConfig>();
}

void StiltsCollisionResponse::WhenCreated() {
    _character = &Get<Character>();
    _stiltsInfo = &Get<StiltsInfo>();
    _stiltsAddRemove = &Get<StiltsAddRemove>();
    _stiltsTargetsMover = &Get<StiltsTargetsMover>();
    _characterCollisions = &Get<CharacterCollisionsDetector>();
    _stiltsTargetsCoreMovement = &Get<IStiltsTargetsCoreMovement>();
}

void StiltsCollisionResponse::WhenEnabled() {
    _characterCollisions->OnStayInStiltBreakZone.Add(this, &StiltsCollisionResponse::StayInBreakZone);
}

void StiltsCollisionResponse::WhenDisabled() {
    _characterCollisions->OnStayInStiltBreakZone.Remove(this, &StiltsCollisionResponse::StayInBreakZone);
}

void StiltsCollisionResponse::StayInBreakZone(eSide side, Engine::Collider& zone) {
    // A standing stilt, and one already landing, is never cut.
    if (_character->IsDead() || !_stiltsTargetsMover->IsMoving(side)) return;
    Stilt* stilt = _stiltsInfo->GetStilt(side);
    if (!stilt) return;
    // Tested before any part is looked up, because a deadly stilt has no parts left and would
    // otherwise leave through the null check below without killing.
    if (IsDeadly(*stilt, side)) {
        _character->DropDead(false);
        return;
    }
    StiltPart* lastPart = stilt->PeekLastPart();
    if (!lastPart) return;
    // Listeners get a reference to the part, so this must run after the null check and before
    // DropParts takes parts off the stilt.
    OnBreak(*lastPart);
    const int count = stilt->GetCountOfAllPartsIntersectingWithBounds(zone.WorldBounds());
    _stiltsAddRemove->DropParts(side, count, 0);
}

bool StiltsCollisionResponse::IsDeadly(const Stilt& stilt, eSide side) const {
    if (stilt.PartsCount() > 0) return false;
    // The front side kills whatever the configuration says, so it is tested first. For the rear
    // side the game state picks which of two settings applies, and without a configuration the
    // character survives.
    if (_stiltsTargetsCoreMovement->GetFurthestTarget() == side) return true;
    if (!_characterConfig) return false;
    return _gameStateMachine->IsActiveExactly<EndSequenceGameState>()
               ? _characterConfig->DieOnLastRearStiltBreakEndSequence
               : _characterConfig->DieOnLastRearStiltBreak;
}

}  // namespace CodeBase
