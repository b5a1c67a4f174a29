/*
 * Numbers the player's sessions and adds the time spent on ads to the shared figures. At start the
 * stored count is read, raised by one and saved; after that, focus changes drive the work. Losing
 * focus stamps one time, regaining it another, and FocusReturn turns the pair into an absence if
 * an ad was marked as on screen.
 */
#include "sdk/analytics/PlaytimeCalculator.h"

#include <chrono>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Math.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "sdk/HalvoSDK.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/services/OutsideServices.h"

namespace Halvoro {
namespace {

/// Whole seconds, as single precision rounds them, halves to even.
std::string SecondsText(double seconds) { return std::to_string(Engine::RoundToInt(static_cast<float>(seconds))); }

}  // namespace

void PlaytimeCalculator::Describe(Engine::Fields<PlaytimeCalculator>& fields) {
    fields("sessionEventInterval", &PlaytimeCalculator::sessionEventInterval);
}

void PlaytimeCalculator::Construct(Engine::Store& store, Engine::Device* device) {
    _store = &store;
    _device = device;
}

void PlaytimeCalculator::WhenEnabled() {
    if (_device) _device->OnFocusChanged.Add(this, &PlaytimeCalculator::OnFocusChanged);
}

void PlaytimeCalculator::WhenDisabled() {
    if (_device) _device->OnFocusChanged.Remove(this, &PlaytimeCalculator::OnFocusChanged);
}

void PlaytimeCalculator::WhenStarted() {
    settings = HalvoSDKSettings::Load();
    // Read before the settings check, so the shared number holds the stored count even if this
    // component then removes itself. A missing entry reads as 0.
    sessionNumber = Engine::TruncateToInt(_store->Number(SessionNumberKey).value_or(0));
    if (!settings->AdjustBasic) {
        DestroyComponent();
        return;
    }
    sessionNumber = Engine::SaturatingAdd(sessionNumber, 1);
    _store->SetNumber(SessionNumberKey, sessionNumber);
    _store->Save();
    sessionStartDateTime = Engine::Time().UtcNow();
    sessionEventTimer = sessionEventInterval;
}

void PlaytimeCalculator::OnFocusChanged(bool hasFocus) {
    isCalculatingTimer = hasFocus;
    if (!hasFocus) {
        OutOfFocusDateTime = Engine::Time().UtcNow();
        return;
    }
    InFocusDateTime = Engine::Time().UtcNow();
    FocusReturn();
}

// With an ad marked, 30 s away adds 30 to both totals. 2000 s adds 2000 to both, then passes the
// limit of 1800: session time returns to 0 and the session number rises, while ads time keeps the
// 2000.
void PlaytimeCalculator::FocusReturn() {
    double absence = 0;
    if (OutOfFocusDateTime && InFocusDateTime && isOnFocusFromAds) {
        absence = std::chrono::duration<double>(*InFocusDateTime - *OutOfFocusDateTime).count();
        currentTotalSessionTime += absence;
        currentTotalAdsTime += absence;
        // Cleared so that the same pair of stamps is not added again when destruction calls
        // FocusReturn.
        isOnFocusFromAds = false;
    }
    if (!isOnFocusFromAds && absence > NewSessionAbsence) {
        currentTotalSessionTime = 0;
        sessionNumber = Engine::SaturatingAdd(sessionNumber, 1);
    }
}

void PlaytimeCalculator::SendSessionEvent() const {
    AttributionEvent event{.Token = settings ? settings->halvoSession : HalvoSDKSettings::Load()->halvoSession};
    event.AddCallbackParameter("session", std::to_string(sessionNumber));
    event.AddCallbackParameter("playtime", SecondsText(currentTotalSessionTime));
    event.AddCallbackParameter("halvo_sdk_version", std::string(HalvoSDK::Version));
    event.AddCallbackParameter("ads_time", SecondsText(currentTotalAdsTime));
    OutsideServices::Of(Engine::World::Current()).Attribution->TrackEvent(event);
}

}  // namespace Halvoro
