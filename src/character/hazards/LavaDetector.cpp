/*
 * Times how long a stilt stays in lava and drops a part when the delay runs out. Entering starts a
 * routine for that side, which lights the last part, waits and drops; leaving puts the part out
 * and stops the routine. Each side has its own routine and its own lit part, so the two stilts
 * burn independently.
 */
#include "character/hazards/LavaDetector.h"

#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"

namespace CodeBase {

void LavaDetector::Describe(Fields<LavaDetector>& fields) { fields("_breakDelay", &LavaDetector::_breakDelay); }

void LavaDetector::WhenCreated() {
    _characterCollisionsDetector = &Get<CharacterCollisionsDetector>();
    _stiltsAddRemove = &Get<StiltsAddRemove>();
    _stiltsInfo = &Get<StiltsInfo>();
}

void LavaDetector::WhenEnabled() {
    _characterCollisionsDetector->OnCollidedWithLava.Add(this, &LavaDetector::LavaEntered);
    _characterCollisionsDetector->OnExitCollisionWithLava.Add(this, &LavaDetector::LavaExited);
}

void LavaDetector::WhenDisabled() {
    _characterCollisionsDetector->OnCollidedWithLava.Remove(this, &LavaDetector::LavaEntered);
    _characterCollisionsDetector->OnExitCollisionWithLava.Remove(this, &LavaDetector::LavaExited);
}

void LavaDetector::LavaEntered(eSide side, Vec3) {
    Log::Info("On Lava collision");
    if (side != eSide::Left && side != eSide::Right) return;
    Task<>& routine = side == eSide::Left ? _leftStiltRemoveCor : _rightStiltRemoveCor;
    // A new contact restarts the delay: with 5 seconds, contacts at 0 and 3 lead to one drop at 8.
    // Without the stop both routines would drop a part.
    StopBreakingBySide(routine);
    routine = BurnAndDrop(side);
}

void LavaDetector::LavaExited(eSide side) {
    if (side != eSide::Left && side != eSide::Right) return;
    Ref<StiltPart>& burning = side == eSide::Left ? _leftBurning : _rightBurning;
    if (burning) burning->StopBurning();
    burning = nullptr;
    // Stopping the routine during its wait is what spares the part.
    StopBreakingBySide(side == eSide::Left ? _leftStiltRemoveCor : _rightStiltRemoveCor);
}

Task<> LavaDetector::BurnAndDrop(eSide side) {
    if (Stilt* stilt = _stiltsInfo->GetStilt(side)) {
        if (StiltPart* last = stilt->PeekLastPart()) {
            // A part already burning goes on as it is.
            last->Burn();
            (side == eSide::Left ? _leftBurning : _rightBurning) = last;
        }
    }
    co_await Engine::Seconds(_breakDelay);
    // Runs once per entry, so a further drop needs a new contact. It is reached even if there was
    // no part to light.
    _stiltsAddRemove->DropParts(side, 1, 0);
}

}  // namespace CodeBase
