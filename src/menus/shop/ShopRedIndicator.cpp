/*
 * Lights or hides a dot that tells the player a random unlock is affordable. The state is worked
 * out afresh from the saved progress and the shop's configuration on start, and again when the
 * diamonds change or an item is unlocked, so nothing is cached between refreshes. The first
 * refresh passes true for an immediate change, the later ones false.
 */
#include "menus/shop/ShopRedIndicator.h"

#include <algorithm>
#include <climits>

#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/progress/PlayerProgress.h"
#include "core/save/PersistentProgressService.h"
#include "menus/shop/ShopUtilities.h"
#include "ui/widgets/UIShowHide.h"
#include "ui/widgets/attention/AttractAttentionAnimationBase.h"

namespace CodeBase {

void ShopRedIndicatorUpdater::Construct(IPersistentProgressService& persistentProgress,
                                        IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _config = configsService.GetConfig<ShopConfig>();
}

void ShopRedIndicatorUpdater::WhenCreated() {
    _showHide = &Get<UIShowHide>();
    // This animation is optional: the result may be null and is checked before use, while the show
    // and hide widget is required.
    _attention = Find<AttractAttentionAnimationBase>();
}

void ShopRedIndicatorUpdater::WhenEnabled() {
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    progress.Diamonds.OnChanged.Add(this, &ShopRedIndicatorUpdater::BalanceChanged);
    progress.ShopItemsData.OnItemUnlocked.Add(this, &ShopRedIndicatorUpdater::Unlocked);
}

void ShopRedIndicatorUpdater::WhenDisabled() {
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    progress.Diamonds.OnChanged.Remove(this, &ShopRedIndicatorUpdater::BalanceChanged);
    progress.ShopItemsData.OnItemUnlocked.Remove(this, &ShopRedIndicatorUpdater::Unlocked);
}

bool ShopRedIndicatorUpdater::IsDue() const {
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    const int balance = progress.GetCurrencyData(_currency).Value();
    // Starts at the largest int so that the first configured tab sets it. With no configured tab
    // nothing is left to draw either, and the result is false.
    int cheapest = INT_MAX;
    bool anyLeft = false;
    for (const eShopTab id : _tabToConsiderPrice) {
        const ShopTabConfig* tab = _config->GetTabConfigByID(id);
        if (!tab) continue;
        cheapest = std::min(cheapest, ShopUtilities::GetCurrentUnlockRandomPriceForTab(*tab, progress.ShopItemsData));
        anyLeft = anyLeft || !ShopUtilities::CheckIfAllAvailableRandomUnlocked(*tab, progress);
    }
    // A balance of nothing never lights the dot, even for a draw that costs nothing.
    return balance > 0 && balance >= cheapest && anyLeft;
}

void ShopRedIndicatorUpdater::Refresh(bool now) {
    if (IsDue()) {
        _showHide->Show(now);
        if (_attention) _attention->Play();
    } else {
        _showHide->Hide(now);
        if (_attention) _attention->Stop();
    }
}

}  // namespace CodeBase
