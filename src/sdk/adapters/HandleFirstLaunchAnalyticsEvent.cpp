/*
 * Clears the first-launch flag in the analytics data when the device reports a quit, and saves at
 * once. Until then the flag is untouched, so the whole first session can still read it.
 */
#include "sdk/adapters/HandleFirstLaunchAnalyticsEvent.h"

#include "core/save/PersistentProgressService.h"
#include "engine/platform/Device.h"

namespace Halvoro {

void HandleFirstLaunchAnalyticsEvent::Construct(CodeBase::IPersistentProgressService& persistentProgressService,
                                                Engine::Device& device) {
    _persistentProgressService = &persistentProgressService;
    _device = &device;
    _device->OnQuit.Add(this, &HandleFirstLaunchAnalyticsEvent::OnApplicationQuit);
}

void HandleFirstLaunchAnalyticsEvent::WhenDestroyed() {
    // The device is null if Construct never ran, and then there is nothing to unsubscribe.
    if (_device) _device->OnQuit.Remove(this, &HandleFirstLaunchAnalyticsEvent::OnApplicationQuit);
}

void HandleFirstLaunchAnalyticsEvent::OnApplicationQuit() {
    _persistentProgressService->Analytics().IsFirstLaunch = false;
    _persistentProgressService->SaveAnalytics();
}

}  // namespace Halvoro
