/*
 * Brings up two outside services, each behind its own switch in the SDK settings; a component
 * whose switch is off removes itself and leaves its service alone. The social service starts on
 * creation, the progression analytics on start.
 */
#include "sdk/analytics/ServiceManagers.h"

#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/services/OutsideServices.h"

namespace Halvoro {

void FacebookManager::WhenCreated() {
    if (!HalvoSDKSettings::Load()->Facebook) {
        DestroyComponent();
        return;
    }
    ISocial& social = *_services->Social;
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The service outlives this component, so its callbacks hold only the service.
    social.Initialize(
        [&social] {
            // The callback can also come after a failed start, so the state is asked again before
            // activation is reported.
            if (social.IsInitialized()) {
                social.ActivateApp();
            } else {
                Engine::Log::Warning("The social service failed to start");
            }
        },
        [](bool isShown) { Engine::Time().SetTimeScale(isShown ? 1.0f : 0.0f); });
}

void GameAnalyticsManager::WhenStarted() {
    if (!HalvoSDKSettings::Load()->GameAnalytics) {
        DestroyComponent();
        return;
    }
    _services->Progression->Initialize();
}

}  // namespace Halvoro
