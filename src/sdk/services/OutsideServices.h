#pragma once

#include <memory>

#include "engine/scene/System.h"
#include "sdk/services/IAdMediation.h"
#include "sdk/services/IAnalytics.h"
#include "sdk/services/IPreBid.h"
#include "sdk/services/IRemoteConfigBackend.h"

namespace Engine {
class World;
}

namespace Halvoro {

/// The services outside the game that the SDK speaks to, handed to the world by whoever starts the game: the local
/// ones in the shipped game, fakes in tests. Each is set before the start scene loads.
class OutsideServices final : public Engine::System {
public:
    /// The world's, which must have one.
    static OutsideServices& Of(Engine::World& world);

    std::unique_ptr<IAdMediation> Mediation;
    std::unique_ptr<IPreBid> PreBid;
    std::unique_ptr<IAnalytics> Analytics;
    std::unique_ptr<IAttribution> Attribution;
    std::unique_ptr<ISocial> Social;
    std::unique_ptr<IProgressionAnalytics> Progression;
    std::unique_ptr<IRemoteConfigBackend> RemoteConfig;
    std::unique_ptr<IMessaging> Messaging;
};

/// Gives the world the services outside the game, unless it has them: the local ones that the shipped game uses,
/// in place of any that a test did not set. The event log goes in the data folder of the world's store.
void InstallLocalServices(Engine::World& world);

}  // namespace Halvoro
