#include "character/skin/CharacterPreviewFacade.h"

#include "character/skin/CharacterSkinInfo.h"

namespace CodeBase {

void CharacterPreviewFacade::Describe(Fields<CharacterPreviewFacade>& fields) {
    fields("ID", &CharacterPreviewFacade::ID)("TargetL", &CharacterPreviewFacade::TargetL)(
        "TargetR", &CharacterPreviewFacade::TargetR)("TargetBody", &CharacterPreviewFacade::TargetBody)(
        "SkinInfo", &CharacterPreviewFacade::SkinInfo);
}

}  // namespace CodeBase
