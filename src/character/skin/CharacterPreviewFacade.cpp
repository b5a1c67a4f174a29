/*
 * Binds six public fields of a preview figure to their names so that they can be set from data;
 * the component runs no logic of its own.
 */
#include "character/skin/CharacterPreviewFacade.h"

#include "character/skin/CharacterSkinInfo.h"
#include "character/stilts/StiltsReplacer.h"

namespace CodeBase {

void CharacterPreviewFacade::Describe(Fields<CharacterPreviewFacade>& fields) {
    fields("ID", &CharacterPreviewFacade::ID)("TargetL", &CharacterPreviewFacade::TargetL)(
        "TargetR", &CharacterPreviewFacade::TargetR)("TargetBody", &CharacterPreviewFacade::TargetBody)(
        "Replacer", &CharacterPreviewFacade::Replacer)("SkinInfo", &CharacterPreviewFacade::SkinInfo);
}

}  // namespace CodeBase
