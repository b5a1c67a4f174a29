/*
 * Changes the part counts through the stilts themselves, then brings the rest of the character
 * into line. After a removal the foot's target moves to the new tip; after an addition the body's
 * target is updated. The count events come last, so subscribers meet the finished state. Setting a
 * count works out the difference and goes through the same adding and removing. `DropPart` is the
 * exception: it only removes the part.
 */
#include "character/stilts/StiltsAddRemove.h"

#include "character/movement/CharacterBodyTargetMover.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/skin/CharacterSkinInfo.h"
#include "character/stilts/Stilt.h"
#include "common/FlagsExtensions.h"
#include "engine/base/Error.h"

namespace CodeBase {

void StiltsAddRemove::WhenCreated() {
    _targetsCoreMovement = &Get<IStiltsTargetsCoreMovement>();
    _bodyTargetMover = &Get<CharacterBodyTargetMover>();
    _skinInfo = &GetInChildren<CharacterSkinInfo>();
}

// Looked up in the skin on every call, because the stilt there can be replaced. It throws instead
// of returning null, so callers use the reference unchecked.
Stilt& StiltsAddRemove::StiltL() const {
    if (!_skinInfo->StiltL) throw Engine::Error("The skin has no left stilt");
    return *_skinInfo->StiltL;
}

Stilt& StiltsAddRemove::StiltR() const {
    if (!_skinInfo->StiltR) throw Engine::Error("The skin has no right stilt");
    return *_skinInfo->StiltR;
}

// A count of zero or less adds nothing. The body is left to the caller, which updates it once
// after the whole batch.
void StiltsAddRemove::Add(Stilt& stilt, int count, bool now) {
    for (int i = 0; i < count; ++i) stilt.AddPart(now);
}

// Takes one side at a time: anything but `Left` is handled as the right stilt, so two-sided
// changes call it twice.
void StiltsAddRemove::Remove(eSide side, int count, bool now) {
    Stilt& stilt = side == eSide::Left ? StiltL() : StiltR();
    stilt.RemoveLastParts(count, now);
    if (side == eSide::Left) {
        _targetsCoreMovement->MoveTargetL(stilt.GetActualTipPositionWorld());
    } else {
        _targetsCoreMovement->MoveTargetR(stilt.GetActualTipPositionWorld());
    }
}

// Takes the count as a positive number and reports it negated: 3 dropped parts become -3. The drop
// is raised before the count change, and a `silent` of 3 quiets both.
void StiltsAddRemove::Report(eSide side, int count, int silent) {
    if (!FlagsExtensions::HasFlagSimple(silent, SilentDropped)) OnPartDropped(side);
    if (!FlagsExtensions::HasFlagSimple(silent, SilentCountChanged)) OnPartsCountChanged(side, -count);
}

// The sides take turns, so both stilts grow together. The event carries the count per stilt: a
// count of 2 adds four parts and reports 2.
void StiltsAddRemove::AddStiltsParts(int count) {
    for (int i = 0; i < count; ++i) {
        StiltL().AddPart(false);
        StiltR().AddPart(false);
    }
    _bodyTargetMover->UpdateBodyTargetPosition(true);
    OnPartsCountChanged(eSide::Both, count);
}

void StiltsAddRemove::AddStiltPartsL(int count) {
    Add(StiltL(), count, false);
    _bodyTargetMover->UpdateBodyTargetPosition(true);
    OnPartsCountChanged(eSide::Left, count);
}

void StiltsAddRemove::AddStiltPartsR(int count) {
    Add(StiltR(), count, false);
    _bodyTargetMover->UpdateBodyTargetPosition(true);
    OnPartsCountChanged(eSide::Right, count);
}

void StiltsAddRemove::DropParts(int count, int silent) {
    if (count == 0) return;
    Remove(eSide::Left, count, false);
    Remove(eSide::Right, count, false);
    Report(eSide::Both, count, silent);
}

// The reported count is the one asked for: dropping 3 from a stilt that holds 2 still reports -3.
void StiltsAddRemove::DropPartsL(int count, int silent) {
    if (count == 0 || StiltL().PartsCount() == 0) return;
    Remove(eSide::Left, count, false);
    Report(eSide::Left, count, silent);
}

void StiltsAddRemove::DropPartsR(int count, int silent) {
    if (count == 0 || StiltR().PartsCount() == 0) return;
    Remove(eSide::Right, count, false);
    Report(eSide::Right, count, silent);
}

void StiltsAddRemove::DropParts(eSide side, int count, int silent) {
    if (side == eSide::Left) DropPartsL(count, silent);
    if (side == eSide::Right) DropPartsR(count, silent);
}

// Compares with the skin's references directly, so a missing stilt does not throw here and a stilt
// of another character is ignored. No event of this class is raised.
void StiltsAddRemove::DropPart(Stilt& stilt) {
    if (&stilt == _skinInfo->StiltR.Get() || &stilt == _skinInfo->StiltL.Get()) stilt.RemoveLastPart(false);
}

// Going from 5 to 2 removes three parts and returns -3; an equal count touches nothing and returns
// 0. The result is computed from the request, not read back from the stilt.
int StiltsAddRemove::SetToCount(eSide side, int count, bool now) {
    Stilt& stilt = side == eSide::Left ? StiltL() : StiltR();
    const int old = stilt.PartsCount();
    if (count < old) {
        Remove(side, old - count, now);
    } else if (count > old) {
        Add(stilt, count - old, now);
        _bodyTargetMover->UpdateBodyTargetPosition(true);
    }
    return count - old;
}

void StiltsAddRemove::SetPartsToCount(int count, bool dropParts) { SetPartsToCount(eSide::Both, count, dropParts); }

void StiltsAddRemove::SetPartsToCount(eSide side, int count, bool dropParts) {
    const int bits = static_cast<int>(side);
    const bool now = !dropParts;
    const int deltaL = FlagsExtensions::HasFlagSimple(bits, 1) ? SetToCount(eSide::Left, count, now) : 0;
    const int deltaR = FlagsExtensions::HasFlagSimple(bits, 2) ? SetToCount(eSide::Right, count, now) : 0;
    // One event covers both sides with the sum of their changes: stilts of 1 and 2 parts set to 4
    // change by 3 and 2 and report 5. With one side changed, only that side is named.
    if (deltaL != 0 && deltaR != 0) {
        OnPartsCountChanged(eSide::Both, deltaL + deltaR);
    } else if (deltaL != 0) {
        OnPartsCountChanged(eSide::Left, deltaL);
    } else if (deltaR != 0) {
        OnPartsCountChanged(eSide::Right, deltaR);
    }
}

// Shortens only, at once, and reports each side separately: with 4 parts left and 1 right, the
// single event is `Left` with -3.
void StiltsAddRemove::SetPartsCountToOne() {
    for (const eSide side : {eSide::Left, eSide::Right}) {
        const int old = (side == eSide::Left ? StiltL() : StiltR()).PartsCount();
        if (old <= 1) continue;
        Remove(side, old - 1, true);
        OnPartsCountChanged(side, 1 - old);
    }
}

}  // namespace CodeBase
