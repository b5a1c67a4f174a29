#include "sdk/SdkComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "sdk/adapters/HandleFirstLaunchAnalyticsEvent.h"
#include "sdk/adapters/NotificationStarter.h"
#include "sdk/startup/SDKStarter.h"

namespace Halvoro {

void RegisterSdkComponents(Engine::ComponentTypes& types) {
    types.Add<SDKStarter>();
    types.Add<HandleFirstLaunchAnalyticsEvent, NotificationStarter>();
}

}  // namespace Halvoro
