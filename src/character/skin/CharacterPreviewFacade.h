#pragma once

#include "common/Basics.h"
#include "core/ShopItem.h"

namespace CodeBase {

class CharacterSkinInfo;
class StiltsReplacer;

/// What the shop's preview scene needs of a preview figure: the targets that its feet and body follow, the skin and
/// the replacer that puts stilts on it.
class CharacterPreviewFacade final : public Component {
public:
    static void Describe(Fields<CharacterPreviewFacade>& fields);

    eShopItem ID = eShopItem::None;
    Ref<Object> TargetL;
    Ref<Object> TargetR;
    Ref<Object> TargetBody;
    Ref<StiltsReplacer> Replacer;
    Ref<CharacterSkinInfo> SkinInfo;
};

}  // namespace CodeBase
