/*
 * Launches icons and pays rewards as they land. Each reward flight is one RewardFlight shared by
 * the icons' arrival callbacks, the RunReward coroutine and `_flights`. Arrivals, the per-frame
 * check for lost icons and SettleAll all pay through that object, so whichever comes first pays
 * and the others find nothing left. Construct has to run before any icon can fly, since the preset
 * lookup and the factory go through the pointers it stores.
 */
#include "ui/flying/UIFlyingItems.h"

#include <algorithm>

#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/PresentationConfigs.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Object.h"
#include "ui/IUIFactory.h"
#include "ui/flying/RewardFlight.h"

namespace CodeBase {

using Engine::Vec3;

void UIFlyingItems::Construct(IUIFactory& uiFactory, IConfigsService& configsService,
                              IPersistentProgressService& persistentProgress, Engine::Device& device) {
    _uiFactory = &uiFactory;
    _configsService = &configsService;
    _persistentProgress = &persistentProgress;
    // Without a GeneralConfig the limit keeps its default of 100.
    if (const auto general = configsService.GetConfig<GeneralConfig>()) _iconsLimit = general->CoinsLauncherCoinsLimit;
    device.OnQuit.Add(this, &UIFlyingItems::SettleAll);
}

const FlyingItemConfig* UIFlyingItems::Preset(eUIFlyingItems id) const {
    const auto config = _configsService->GetConfig<UIConfig>();
    return config ? config->GetFlyingItemConfig(id) : nullptr;
}

std::vector<Engine::Ref<FlyingItem>> UIFlyingItems::Launch(eUIFlyingItems id, Vec3 from, Vec3 to, int amount,
                                                           const ItemCallback& callback) {
    Self().SetAsLastSibling();
    std::vector<Engine::Ref<FlyingItem>> icons;
    if (amount <= 0) return icons;
    if (!Preset(id)) {
        Engine::Log::Error("No flying icon preset for {}: nothing flies", Engine::NameOf(id));
        return icons;
    }
    // The early return above keeps a negative amount from becoming a huge size here.
    icons.reserve(static_cast<std::size_t>(amount));
    for (int i = 0; i < amount; ++i) {
        FlyingItem& icon = _uiFactory->CreateFlyingItem(id, Self());
        icon.Play(from, to, callback);
        icons.emplace_back(icon);
    }
    return icons;
}

void UIFlyingItems::Fly(eUIFlyingItems id, Vec3 from, Vec3 to, int amount, ItemCallback callback) {
    Launch(id, from, to, amount, callback);
}

Engine::Task<> UIFlyingItems::Fly(eUIFlyingItems id, Vec3 from, Vec3 to, int amount) {
    // Not a coroutine itself: the icons launch within this call, and the task only waits for them.
    return AwaitArrivals(Launch(id, from, to, amount, {}));
}

// Takes the icons by value because the coroutine outlives the call. An emptied reference counts as
// finished, since an icon with a callback destroys itself on arrival, and an empty list ends the
// wait.
Engine::Task<> UIFlyingItems::AwaitArrivals(std::vector<Engine::Ref<FlyingItem>> icons) {
    co_await Engine::Until([icons] {
        return std::ranges::none_of(icons,
                                    [](const Engine::Ref<FlyingItem>& icon) { return icon && icon->IsFlying(); });
    });
}

void UIFlyingItems::FlyWithReward(eUIFlyingItems itemID, int overallReward, Vec3 from, Vec3 to,
                                  ShareCallback onItemArrived, float callbackDelay, Callback callback) {
    if (overallReward <= 0) {
        if (callback) callback();
        return;
    }
    if (!Preset(itemID)) {
        Engine::Log::Error("No flying icon preset for {}: the reward of {} is paid at once", Engine::NameOf(itemID),
                           overallReward);
        if (onItemArrived) onItemArrived(overallReward);
        if (callback) callback();
        return;
    }
    auto flight = std::make_shared<RewardFlight>(overallReward, _iconsLimit, std::move(onItemArrived));
    // Listed before RunReward starts, because that coroutine erases the entry once every share is
    // paid.
    _flights.push_back(flight);
    RunReward(std::move(flight), itemID, from, to, callbackDelay, std::move(callback));
}

Engine::Task<> UIFlyingItems::RunReward(std::shared_ptr<RewardFlight> flight, eUIFlyingItems id, Vec3 from, Vec3 to,
                                        float callbackDelay, Callback callback) {
    Self().SetAsLastSibling();
    // One flag per icon, shared by its callback and the loop below, so that neither can pay a
    // share the other has already paid.
    const auto arrived = std::make_shared<std::vector<bool>>(static_cast<std::size_t>(flight->IconCount()));
    std::vector<Engine::Ref<FlyingItem>> icons;
    for (int i = 0; i < flight->IconCount(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        const auto onArrival = [flight, arrived, index](FlyingItem&) {
            if ((*arrived)[index]) return;
            (*arrived)[index] = true;
            flight->Arrive();
        };
        FlyingItem& icon = _uiFactory->CreateFlyingItem(id, Self());
        icon.Play(from, to, onArrival);
        icons.emplace_back(icon);
    }
    while (!flight->HasEnded()) {
        co_await Engine::NextFrame().EvenIfInactive();
        // An icon that is gone, or was sent elsewhere, without arriving still pays its share.
        for (std::size_t i = 0; i < icons.size(); ++i) {
            // Skips icons already paid or still in the air. One sent elsewhere is still flying, so
            // its share waits until that second flight ends.
            if ((*arrived)[i] || (icons[i] && icons[i]->IsFlying())) continue;
            (*arrived)[i] = true;
            flight->Arrive();
        }
    }
    // Leaves the list before the delay: all shares are paid by now, so a quit during the delay has
    // nothing to settle.
    std::erase(_flights, flight);
    // A settled flight skips both the delay and the closing callback.
    if (flight->WasSettled()) co_return;
    if (callbackDelay > 0) co_await Engine::Seconds(callbackDelay).EvenIfInactive();
    if (callback) callback();
}

void UIFlyingItems::FlyWithReward(Callback callback, std::vector<FlyingItemsGroupInfo> groups) {
    // Shared by the groups' closing callbacks, which outlive this call. With three groups, one of
    // them worth 0, the count is 1 when that group returns and reaches 3 when the last flight
    // closes; the group's own callback runs before the common one.
    const auto ended = std::make_shared<std::size_t>(0);
    const std::size_t count = groups.size();
    for (FlyingItemsGroupInfo& group : groups) {
        FlyWithReward(group.ItemID, group.OverallReward, group.From, group.To, std::move(group.ItemArrivedCallback),
                      group.CallbackDelay, [groupCallback = std::move(group.Callback), ended, count, callback] {
                          if (groupCallback) groupCallback();
                          if (++*ended == count && callback) callback();
                      });
    }
}

void UIFlyingItems::SettleAll() {
    bool hasPaid = false;
    // Walks a copy, as a share callback may launch another flight and change `_flights`. Settle
    // stands left of `||` so that it still runs after an earlier flight has paid.
    for (const std::shared_ptr<RewardFlight>& flight : std::vector(_flights)) hasPaid = flight->Settle() || hasPaid;
    _flights.clear();
    if (hasPaid && _persistentProgress) _persistentProgress->SavePlayerProgress();
}

}  // namespace CodeBase
