/*
 * Exchanges the character's stilts for the pair belonging to a shop item. Once the pair has been
 * created, each stilt takes over its predecessor's bone and local pose, and the leg's constraints
 * are pointed at its tip. The rig is rebuilt after both sides are done, and only then is
 * `OnReplaced` raised. Requests may overlap while pairs are loading; the latest one wins.
 */
#include "character/stilts/StiltsReplacer.h"

#include "character/IGameFactory.h"
#include "character/skin/CharacterSkinInfo.h"
#include "character/stilts/Stilt.h"
#include "common/dynamics/PRS.h"
#include "common/physics/CollisionDetector.h"
#include "common/transform/TemplatesExtensions.h"
#include "common/transform/TransformExtensions.h"
#include "engine/rig/MultiPositionConstraint.h"
#include "engine/rig/Rig.h"
#include "engine/rig/TwoBoneIK.h"

namespace CodeBase {

void StiltsReplacer::WhenCreated() { _skinInfo = &GetInChildren<CharacterSkinInfo>(); }

Task<> StiltsReplacer::ReplaceAsync(eShopItem id) {
    // Set before the wait, so until the pair arrives it names the stilts asked for, not those
    // worn.
    _currentStiltsID = id;
    // Two overlapping calls take 1 and 2; when the first resumes it finds 2 and destroys its own
    // pair.
    const int request = ++_requests;
    const StiltsPair pair = co_await _gameFactory->CreateStiltsPair(id);
    if (request != _requests) {
        // A later request owns the stilts now, whenever its pair arrives.
        for (const Ref<Stilt>& stilt : {pair.Left, pair.Right}) {
            if (stilt) TransformExtensions::DestroyObject(stilt->Self());
        }
        co_return;
    }
    ReplaceStiltL(*pair.Left);
    ReplaceStiltR(*pair.Right);
    if (auto* rig = _skinInfo->Self().Find<Engine::Rig>()) rig->Rebuild();
    OnReplaced(*_skinInfo->StiltL, *_skinInfo->StiltR);
}

void StiltsReplacer::ReplaceStiltL(Stilt& newStiltInstance) { Replace(newStiltInstance, true); }

void StiltsReplacer::ReplaceStiltR(Stilt& newStiltInstance) { Replace(newStiltInstance, false); }

void StiltsReplacer::Replace(Stilt& newStilt, bool isLeft) {
    // A reference into the skin, so the assignment below changes what everyone reading the skin
    // sees.
    Ref<Stilt>& current = isLeft ? _skinInfo->StiltL : _skinInfo->StiltR;
    PRS pose;
    if (Stilt* old = current.Get()) {
        // The pose has to be read before the old stilt is destroyed. Without an old one the
        // default pose is used.
        pose = PRS::FromTransformLocal(old->Self());
        TransformExtensions::DestroyObject(old->Self());
    }
    newStilt.Self().SetParent(isLeft ? _skinInfo->LeftLegBone.Get() : _skinInfo->RightLegBone.Get());
    // Applied after the parent is set, because the pose is relative to the leg bone.
    PRS::ApplyToTransformLocal(pose, newStilt.Self());
    current = &newStilt;
    if (CollisionDetector* relay = newStilt.CollisionDetector()) relay->UpdateCustomTag(isLeft ? 1 : 2);
    if (Engine::MultiPositionConstraint* leg = (isLeft ? _skinInfo->LeftLegIK : _skinInfo->RightLegIK).Get()) {
        // Replaces the whole list, so the old stilt's tip does not remain as a source.
        leg->Sources = {{.Object = &newStilt.StiltTip(), .Weight = 1}};
    }
    // A leg bent by a two-bone chain reaches with the tip of the stilt strapped below its knee.
    const Object* const knee = isLeft ? _skinInfo->LeftLegBone.Get() : _skinInfo->RightLegBone.Get();
    // Chains on inactive objects are included, so they too reach with the new tip once switched
    // on.
    for (Engine::TwoBoneIK* chain : _skinInfo->Self().FindAllInChildren<Engine::TwoBoneIK>(Engine::Inactive::Include)) {
        if (knee && chain->Mid.Get() == knee) chain->Tip = &newStilt.StiltTip();
    }
}

// Both sides get their own copy of the same template.
void StiltsReplacer::SwitchStiltLDebug() {
    if (!_stiltTemplateDebug) return;
    ReplaceStiltL(TemplatesExtensions::InstantiateTemplateSafe<Stilt>(_stiltTemplateDebug, nullptr));
    ReplaceStiltR(TemplatesExtensions::InstantiateTemplateSafe<Stilt>(_stiltTemplateDebug, nullptr));
}

}  // namespace CodeBase
