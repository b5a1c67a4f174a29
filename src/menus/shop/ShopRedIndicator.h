#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"
#include "common/Currency.h"
#include "common/ShopTab.h"

namespace CodeBase {

class AttractAttentionAnimationBase;
class IConfigsService;
class IPersistentProgressService;
class ShopConfig;
class ShopItemData;
class UIShowHide;

/// The dot on the main menu's shop button: shown while the balance pays for the cheapest random unlock of the
/// tabs it looks at and one of them still has an item to draw.
class ShopRedIndicatorUpdater final : public Component {
public:
    static void Describe(Fields<ShopRedIndicatorUpdater>& fields) {
        fields("_tabToConsiderPrice", &ShopRedIndicatorUpdater::_tabToConsiderPrice)(
            "_currency", &ShopRedIndicatorUpdater::_currency);
    }

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService);

    bool IsDue() const;

private:
    void WhenCreated() override;
    void WhenStarted() override { Refresh(true); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void BalanceChanged(int) { Refresh(false); }
    void Unlocked(ShopItemData&) { Refresh(false); }
    void Refresh(bool now);

    std::vector<eShopTab> _tabToConsiderPrice{eShopTab::Characters};
    eCurrency _currency = eCurrency::Diamonds;
    UIShowHide* _showHide = nullptr;
    AttractAttentionAnimationBase* _attention = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<ShopConfig> _config;
};

}  // namespace CodeBase
