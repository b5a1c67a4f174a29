#pragma once

#include "common/Basics.h"
#include "core/ShopItem.h"

namespace CodeBase {

class CharacterSkinInfo;

/// What the shop's preview scene needs of a preview figure. The stilt replacer joins it when stilt skins arrive.
class CharacterPreviewFacade final : public Component {
public:
    static void Describe(Fields<CharacterPreviewFacade>& fields);

    eShopItem ID = eShopItem::None;
    Ref<Object> TargetL;
    Ref<Object> TargetR;
    Ref<Object> TargetBody;
    Ref<CharacterSkinInfo> SkinInfo;
};

}  // namespace CodeBase
