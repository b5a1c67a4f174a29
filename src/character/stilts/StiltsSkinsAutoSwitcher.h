#pragma once

#include <memory>

#include "common/Basics.h"
#include "common/ShopTab.h"
#include "core/ShopItem.h"

namespace CodeBase {

class IConfigsService;
class IGameFactory;
class IPersistentProgressService;
class ShopConfig;
class StiltsConfig;
class StiltsReplacer;

/// Swaps the player's stilts as soon as another stilts skin is chosen in the shop.
class StiltsSkinsAutoSwitcher final : public Component {
public:
    void Construct(IPersistentProgressService& persistentProgressService, IConfigsService& configsService,
                   IGameFactory&);

    /// The chosen stilts item, or the tab's default when no stilts template is configured for it.
    eShopItem GetCurrentStiltSkinID() const;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ChosenItemChanged(eShopTab tab, eShopItem);

    IPersistentProgressService* _persistentProgressService = nullptr;
    std::shared_ptr<StiltsConfig> _stiltsConfig;
    std::shared_ptr<ShopConfig> _shopConfig;
    StiltsReplacer* _stiltsReplacer = nullptr;
};

}  // namespace CodeBase
