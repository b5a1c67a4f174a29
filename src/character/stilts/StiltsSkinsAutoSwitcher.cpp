#include "character/stilts/StiltsSkinsAutoSwitcher.h"

#include "character/stilts/StiltsReplacer.h"
#include "core/save/PersistentProgressService.h"

namespace CodeBase {

namespace {

ChosenItemsData& ChosenItems(IPersistentProgressService& progress) {
    return progress.PlayerProgress().ShopItemsData.ChosenItems();
}

}  // namespace

void StiltsSkinsAutoSwitcher::WhenCreated() { _stiltsReplacer = &Get<StiltsReplacer>(); }

void StiltsSkinsAutoSwitcher::WhenEnabled() {
    ChosenItems(*_persistentProgressService).OnChanged.Add(this, &StiltsSkinsAutoSwitcher::ChosenItemChanged);
}

void StiltsSkinsAutoSwitcher::WhenDisabled() {
    ChosenItems(*_persistentProgressService).OnChanged.Remove(this, &StiltsSkinsAutoSwitcher::ChosenItemChanged);
}

eShopItem StiltsSkinsAutoSwitcher::GetCurrentStiltSkinID() const {
    return ChosenItems(*_persistentProgressService).Get(eShopTab::Stilts);
}

void StiltsSkinsAutoSwitcher::ChosenItemChanged(eShopTab tab, eShopItem) {
    // The event's item is not trusted: the chosen item is read again.
    if (tab == eShopTab::Stilts) _stiltsReplacer->ReplaceAsync(GetCurrentStiltSkinID());
}

}  // namespace CodeBase
