/*
 * Finds the two stilts through the skin and answers questions about their side, part count and
 * part length. It also passes the collider and keep-parts switches on to whichever stilts exist. A
 * missing skin or stilt shows up as null or as a count of zero. Only the default part length is
 * remembered between calls. The helpers at the end go the other way, from a collider to its stilt,
 * without using the skin.
 */
#include "character/stilts/StiltsInfo.h"

#include "character/skin/CharacterSkinInfo.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "engine/physics/Collider.h"

namespace CodeBase {

void StiltsInfo::Describe(Fields<StiltsInfo>& fields) { fields("_skinInfo", &StiltsInfo::_skinInfo); }

void StiltsInfo::Construct(IConfigsService& configsService) {
    _stiltsConfig = configsService.GetConfig<StiltsConfig>();
}

Stilt* StiltsInfo::StiltL() const { return _skinInfo ? _skinInfo->StiltL.Get() : nullptr; }
Stilt* StiltsInfo::StiltR() const { return _skinInfo ? _skinInfo->StiltR.Get() : nullptr; }

// Once above zero the length is kept, even if the stilts are replaced later. A result of 0 means
// there was nothing to measure, and the next call tries again.
float StiltsInfo::StiltPartDefaultLength() {
    if (_defaultPartLength > 0) return _defaultPartLength;
    if (_stiltsConfig && _stiltsConfig->RefStiltPartTemplate) {
        // Measured on a copy that lives for this call only.
        Object& probe = Engine::Instantiate(_stiltsConfig->RefStiltPartTemplate, {.Position = Vec3(9999)});
        _defaultPartLength = probe.Get<StiltPart>().Length();
        probe.Destroy();
    } else if (const Stilt* left = StiltL(); left && left->PartsCount() > 0) {
        // The front of the list is the topmost part; the count check above guarantees that there
        // is one.
        _defaultPartLength = left->Parts().front()->Length();
    }
    return _defaultPartLength;
}

// A missing stilt counts as 0, so 3 parts on the left and no right stilt give 3.
int StiltsInfo::PartsCountMax() const {
    const Stilt* left = StiltL();
    const Stilt* right = StiltR();
    return std::max(left ? left->PartsCount() : 0, right ? right->PartsCount() : 0);
}

Stilt* StiltsInfo::GetStilt(eSide side) const {
    if (side == eSide::Left) return StiltL();
    if (side == eSide::Right) return StiltR();
    Log::Error("GetStilt argument is wrong = {}", Engine::NameOf(side));
    return nullptr;
}

// Goes by identity, not by content: a stilt that is no longer in the skin gives `None`.
eSide StiltsInfo::GetStiltSide(const Stilt& stilt) const {
    if (&stilt == StiltL()) return eSide::Left;
    if (&stilt == StiltR()) return eSide::Right;
    return eSide::None;
}

// Makes the colliders solid; `MakeStiltsTriggers` is the reverse.
void StiltsInfo::MakeStiltsColliders() {
    for (Stilt* stilt : {StiltL(), StiltR()}) {
        if (stilt) stilt->SetColliderTrigger(false);
    }
}

void StiltsInfo::MakeStiltsTriggers() {
    for (Stilt* stilt : {StiltL(), StiltR()}) {
        if (stilt) stilt->SetColliderTrigger(true);
    }
}

bool StiltsInfo::IsForceKeepPartsAny() const {
    return (StiltL() && StiltL()->IsForceKeepParts()) || (StiltR() && StiltR()->IsForceKeepParts());
}

void StiltsInfo::ResetForceKeepParts() {
    for (Stilt* stilt : {StiltL(), StiltR()}) {
        if (stilt) stilt->ResetForceKeepParts();
    }
}

namespace StiltsCollisionsHelper {

// Looks at the direct parent only, so a collider nested deeper, or one without a parent, finds
// nothing. `stilt` is overwritten even then, with null.
bool GetStiltByCollider(const Engine::Collider& collider, Stilt*& stilt) {
    const Object* parent = collider.Self().Parent();
    stilt = parent ? parent->Find<Stilt>() : nullptr;
    return stilt != nullptr;
}

bool GetStiltByColliderSafe(const Engine::Collider& collider, Stilt*& stilt) {
    return GetStiltByCollider(collider, stilt);
}

}  // namespace StiltsCollisionsHelper

}  // namespace CodeBase
