#include "sdk/SdkComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "sdk/adapters/HandleFirstLaunchAnalyticsEvent.h"
#include "sdk/adapters/NotificationStarter.h"
#include "sdk/analytics/FirebaseConfigFetcher.h"
#include "sdk/analytics/FirebaseManager.h"
#include "sdk/analytics/PlaytimeCalculator.h"
#include "sdk/analytics/ServiceManagers.h"
#include "sdk/startup/SDKStarter.h"

namespace Halvoro {

void RegisterSdkComponents(Engine::ComponentTypes& types) {
    types.Add<SDKStarter>();
    types.Add<HandleFirstLaunchAnalyticsEvent, NotificationStarter>();
    types.Add<FirebaseManager, PlaytimeCalculator, FacebookManager, GameAnalyticsManager, FirebaseConfigFetcher>();
}

}  // namespace Halvoro
