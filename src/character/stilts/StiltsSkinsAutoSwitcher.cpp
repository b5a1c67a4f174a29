/*
 * Keeps the worn stilts in step with the shop: a change in the stilts tab leads to a request to
 * the StiltsReplacer that was fetched on creation. Construct has to run before the component is
 * enabled, because the subscription reaches the chosen items through the progress service.
 * Enabling only subscribes, so a choice made while the component was disabled is not caught up on
 * here.
 */
#include "character/stilts/StiltsSkinsAutoSwitcher.h"

#include <algorithm>

#include "character/stilts/StiltsReplacer.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/save/PersistentProgressService.h"

namespace CodeBase {

namespace {

ChosenItemsData& ChosenItems(IPersistentProgressService& progress) {
    return progress.PlayerProgress().ShopItemsData.ChosenItems();
}

}  // namespace

void StiltsSkinsAutoSwitcher::Construct(IPersistentProgressService& persistentProgressService,
                                        IConfigsService& configsService, IGameFactory&) {
    _persistentProgressService = &persistentProgressService;
    _stiltsConfig = configsService.GetConfig<StiltsConfig>();
    _shopConfig = configsService.GetConfig<ShopConfig>();
}

void StiltsSkinsAutoSwitcher::WhenCreated() { _stiltsReplacer = &Get<StiltsReplacer>(); }

void StiltsSkinsAutoSwitcher::WhenEnabled() {
    ChosenItems(*_persistentProgressService).OnChanged.Add(this, &StiltsSkinsAutoSwitcher::ChosenItemChanged);
}

void StiltsSkinsAutoSwitcher::WhenDisabled() {
    ChosenItems(*_persistentProgressService).OnChanged.Remove(this, &StiltsSkinsAutoSwitcher::ChosenItemChanged);
}

eShopItem StiltsSkinsAutoSwitcher::GetCurrentStiltSkinID() const {
    const eShopItem chosen = ChosenItems(*_persistentProgressService).Get(eShopTab::Stilts);
    // A save from another version may name a skin that this one does not have.
    const bool hasTemplate = _stiltsConfig && std::ranges::any_of(_stiltsConfig->Stilts, [chosen](const auto& pair) {
                                 // An entry that matches the ID but has no asset does not count,
                                 // so such a skin falls back like an unknown one.
                                 return pair.ItemID == chosen && pair.Asset;
                             });
    // Without a shop config there is no default to take, so the chosen ID is returned even when it
    // has no template.
    if (hasTemplate || !_shopConfig) return chosen;
    const ShopTabConfig* tab = _shopConfig->GetTabConfigByID(eShopTab::Stilts);
    return tab && !tab->Items.empty() && tab->Items.front() ? tab->Items.front()->UID : chosen;
}

// The replacement is not awaited, so this handler returns while the pair may still be loading.
// Quick successive choices are sorted out by the replacer, which lets the latest win.
void StiltsSkinsAutoSwitcher::ChosenItemChanged(eShopTab tab, eShopItem) {
    // The event's item is not trusted: the chosen item is read again.
    if (tab == eShopTab::Stilts) _stiltsReplacer->ReplaceAsync(GetCurrentStiltSkinID());
}

}  // namespace CodeBase
