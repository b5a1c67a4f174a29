/*
 * Fills the empty slots of the world's OutsideServices with local implementations. The holder is
 * found or added first, then each slot is tested on its own, so a second call replaces nothing.
 * The world must already have a Store, whose folder receives the event log.
 */
#include "engine/net/Http.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/services/OutsideServices.h"
#include "sdk/services/houseads/HouseAds.h"
#include "sdk/services/houseads/NoBid.h"
#include "sdk/services/local/EventLog.h"
#include "sdk/services/local/LocalEventServices.h"
#include "sdk/services/local/LocalRemoteConfig.h"

namespace Halvoro {

void InstallLocalServices(Engine::World& world) {
    auto* services = world.Services().TryResolve<OutsideServices>();
    if (!services) services = &world.AddSystem<OutsideServices>();
    const std::filesystem::path dataFolder = world.Services().Resolve<Engine::Store>().FilePath().parent_path();
    const auto settings = HalvoSDKSettings::Load();
    // Each local service fills its slot here, unless a test set its own.
    std::shared_ptr<EventLog> events;
    // One log is shared by these four services, since each EventLog keeps its own copy of the
    // lines and two on the same path would overwrite each other. With all four set, the file is
    // not opened.
    if (!services->Analytics || !services->Attribution || !services->Social || !services->Progression) {
        events = std::make_shared<EventLog>(dataFolder);
    }
    if (!services->Analytics) services->Analytics = std::make_unique<LocalAnalytics>(events);
    if (!services->Attribution) services->Attribution = std::make_unique<LocalAttribution>(events, *settings);
    if (!services->Social) services->Social = std::make_unique<LocalSocial>(events);
    if (!services->Progression) services->Progression = std::make_unique<LocalProgression>(events);
    if (!services->RemoteConfig) {
        // TryResolve may find no Http, so the pointer passed on can be null.
        services->RemoteConfig = std::make_unique<LocalRemoteConfig>(world.Services().TryResolve<Engine::Http>(),
                                                                     settings->remoteConfigAddress);
    }
    if (!services->Messaging) services->Messaging = std::make_unique<LocalMessaging>();
    if (!services->Mediation) services->Mediation = std::make_unique<HouseAds>(world);
    if (!services->PreBid) services->PreBid = std::make_unique<NoBid>(world);
}

}  // namespace Halvoro
