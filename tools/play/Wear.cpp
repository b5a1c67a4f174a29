#include <memory>
#include <optional>

#include "Commands.h"
#include "Driver.h"
#include "character/Character.h"
#include "core/ShopItem.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Ref.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Play {

namespace {

/// How long the player may take to stand again in the new skin.
constexpr double DressLimit = 10;

/// Unlocks and chooses a shop item, as the shop does; in a level a character skin brings a new player in it.
void Wear(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(1, 1);
    const std::optional<CodeBase::eShopItem> item = Engine::ParseEnum<CodeBase::eShopItem>(arguments.Text(0));
    if (!item || *item == CodeBase::eShopItem::None) throw Engine::Error("there is no item \"{}\"", arguments.Text(0));
    Engine::Container& services = driver.Game().GameWorld().AllScenes().ProjectServices();
    const auto shop = services.Resolve<CodeBase::IConfigsService>().GetConfig<CodeBase::ShopConfig>();
    const CodeBase::ShopTabConfig* tab = shop ? shop->GetTabConfigByItemID(*item) : nullptr;
    if (!tab) throw Engine::Error("{} is on no tab of the shop", arguments.Text(0));

    auto& progress = services.Resolve<CodeBase::IPersistentProgressService>();
    if (!progress.HasRecords()) throw Engine::Error("the game has not loaded its progress yet");
    auto& registry = services.Resolve<CodeBase::IGameRegistry>();
    const Engine::Ref<CodeBase::Character> before = registry.MainCharacter();
    CodeBase::ShopItemsData& items = progress.PlayerProgress().ShopItemsData;
    const bool changes = items.ChosenItems().Get(tab->UID) != *item;
    items.GetOrCreateNew(*item).IsUnlocked.SetValue(true);
    items.ChosenItems().Set(tab->UID, *item);
    progress.SavePlayerProgress();
    if (!before || !changes || tab->UID != CodeBase::eShopTab::Characters) return;
    // The old player is destroyed before the new one is made.
    const auto dressed = [&registry, &before] { return !before && registry.MainCharacter(); };
    if (!driver.WaitUntil(dressed, DressLimit)) {
        throw Engine::Error("no player in {} stood in the level within {} s", arguments.Text(0), DressLimit);
    }
}

const Registration registration{{"wear", "wear ITEM (unlocks and chooses a shop item)", &Wear}};

}  // namespace

}  // namespace Play
