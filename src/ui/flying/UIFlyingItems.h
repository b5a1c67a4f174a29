#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/UIFlyingItems.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "ui/flying/FlyingItem.h"
#include "ui/flying/FlyingItemsGroupInfo.h"

namespace Engine {
class Device;
}

namespace CodeBase {

class IConfigsService;
class IPersistentProgressService;
class IUIFactory;
class RewardFlight;

/// The layer under the UI root that flies reward icons to their counters. A reward flight splits its amount among
/// at most `GeneralConfig.CoinsLauncherCoinsLimit` icons and pays each share as its icon arrives. Paying never
/// waits on an icon or a window: an icon that is lost on the way pays on the next frame, and on quit, or when the
/// layer goes, every flight under way pays what is left and the progress is saved. Its callbacks may therefore run
/// after the caller's window is gone: they should hold services, never the window's components.
class UIFlyingItems final : public Engine::Component {
public:
    using ItemCallback = std::function<void(FlyingItem&)>;
    using ShareCallback = std::function<void(int)>;
    using Callback = std::function<void()>;

    static void Describe(Engine::Fields<UIFlyingItems>&) {}

    void Construct(IUIFactory& uiFactory, IConfigsService& configsService,
                   IPersistentProgressService& persistentProgress, Engine::Device& device);

    /// `amount` icons at once, each calling back on its arrival. A key without a preset logs and flies nothing.
    void Fly(eUIFlyingItems id, Engine::Vec3 from, Engine::Vec3 to, int amount, ItemCallback callback);
    /// Ends when every icon has arrived.
    Engine::Task<> Fly(eUIFlyingItems id, Engine::Vec3 from, Engine::Vec3 to, int amount);
    template <class Payload>
    void FlyWithPayload(eUIFlyingItems id, Engine::Vec3 from, Engine::Vec3 to, int amount, Payload payload,
                        std::function<void(FlyingItem&, Payload)> callback) {
        Fly(id, from, to, amount, [payload = std::move(payload), callback](FlyingItem& item) {
            if (callback) callback(item, payload);
        });
    }

    /// Pays `overallReward` through `onItemArrived`, share by share, then waits `callbackDelay` seconds of game
    /// time and calls `callback`. Nothing to pay calls back at once; so does a key without a preset, which logs and
    /// pays it all first.
    void FlyWithReward(eUIFlyingItems itemID, int overallReward, Engine::Vec3 from, Engine::Vec3 to,
                       ShareCallback onItemArrived, float callbackDelay, Callback callback);
    template <class Payload>
    void FlyWithRewardAndPayload(eUIFlyingItems itemID, int overallReward, Engine::Vec3 from, Engine::Vec3 to,
                                 Payload payload, std::function<void(int, Payload)> onItemArrived, float callbackDelay,
                                 std::function<void(Payload)> callback) {
        FlyWithReward(
            itemID, overallReward, from, to,
            [payload, onItemArrived](int share) {
                if (onItemArrived) onItemArrived(share, payload);
            },
            callbackDelay,
            [payload, callback] {
                if (callback) callback(payload);
            });
    }
    /// All groups at once; `callback` after the group that ends last. A group with nothing to pay ends in this call.
    void FlyWithReward(Callback callback, std::vector<FlyingItemsGroupInfo> groups);

    /// Pays at once what is left of every reward flight under way, and saves the progress if that paid anything.
    void SettleAll();

private:
    void WhenDestroyed() override { SettleAll(); }

    const FlyingItemConfig* Preset(eUIFlyingItems id) const;
    std::vector<Engine::Ref<FlyingItem>> Launch(eUIFlyingItems id, Engine::Vec3 from, Engine::Vec3 to, int amount,
                                                const ItemCallback& callback);
    Engine::Task<> AwaitArrivals(std::vector<Engine::Ref<FlyingItem>> icons);
    Engine::Task<> RunReward(std::shared_ptr<RewardFlight> flight, eUIFlyingItems id, Engine::Vec3 from,
                             Engine::Vec3 to, float callbackDelay, Callback callback);

    IUIFactory* _uiFactory = nullptr;
    IConfigsService* _configsService = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    int _iconsLimit = 100;
    std::vector<std::shared_ptr<RewardFlight>> _flights;  ///< Under way, in launch order.
};

}  // namespace CodeBase
