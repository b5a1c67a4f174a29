#pragma once

#include "common/Basics.h"
#include "common/ShopTab.h"
#include "core/ShopItem.h"

namespace CodeBase {

class IConfigsService;
class IGameFactory;
class IPersistentProgressService;
class StiltsReplacer;

/// Swaps the player's stilts as soon as another stilts skin is chosen in the shop.
class StiltsSkinsAutoSwitcher final : public Component {
public:
    void Construct(IPersistentProgressService& persistentProgressService, IConfigsService&, IGameFactory&) {
        _persistentProgressService = &persistentProgressService;
    }

    eShopItem GetCurrentStiltSkinID() const;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ChosenItemChanged(eShopTab tab, eShopItem);

    IPersistentProgressService* _persistentProgressService = nullptr;
    StiltsReplacer* _stiltsReplacer = nullptr;
};

}  // namespace CodeBase
