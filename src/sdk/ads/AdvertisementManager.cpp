/*
 * Picks the best-paying ad among those the mediation instances have loaded and hands the show
 * request to the instance that owns its ad unit. The instances fill the shared slots when an ad
 * loads and empty them when it is shown; the static entry points compare the slots' revenue and
 * find the owner by unit id. The same shared state holds the interstitial cooldown, counted down
 * frame by frame unless paused, and the callbacks that run when an ad closes. WhenCreated has to
 * run first: until then Current() is null and show requests end in onFailed.
 */
#include "sdk/ads/AdvertisementManager.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/ads/ApplovinManager.h"
#include "sdk/analytics/FirebaseManager.h"
#include "sdk/analytics/RemoteConfigValues.h"
#include "sdk/services/OutsideServices.h"

namespace Halvoro {

namespace {

constexpr double NoBest = -10;         ///< Anything that pays this much or less is never chosen.
constexpr float InstanceStartGap = 5;  ///< Seconds between the instances' starts.

/// The index of the loaded ad that pays the most, the earlier on a tie; -1 when none is loaded.
int ChooseBest(const std::vector<const std::optional<AdInfo>*>& candidates) {
    double best = NoBest;
    int chosen = -1;
    for (int k = 0; k < static_cast<int>(candidates.size()); ++k) {
        const std::optional<AdInfo>& candidate = *candidates[k];
        // Revenues of 0.01, none and 0.03 give 2: index 0 is taken first, the empty slot is
        // skipped, then 0.03 beats 0.01. The result is a position in the caller's list, which for
        // a rewarded request is not the instance index.
        if (candidate && candidate->Revenue > best) {
            best = candidate->Revenue;
            chosen = k;
        }
    }
    return chosen;
}

// Builds the log text of one choice. The numbers are list positions plus one, so in the six-entry
// list of ShowRewardedAd, AD 3 is instance 1's interstitial and AD 4 its rewarded video.
std::string ChoiceTable(const std::vector<const std::optional<AdInfo>*>& candidates, int chosen,
                        std::string_view choiceLine) {
    std::string table = "Segmentation: Started  \n";
    for (int k = 0; k < static_cast<int>(candidates.size()); ++k) {
        if (const std::optional<AdInfo>& candidate = *candidates[k]) {
            table += fmt::format("Segmentation: AD {}, Network: {}, AdUnit: {}, Revenue: {}  \n", k + 1,
                                 candidate->NetworkName, candidate->AdUnitIdentifier, candidate->Revenue);
        } else {
            table += fmt::format("Segmentation: AD: {} has no fill \n", k + 1);
        }
    }
    if (chosen >= 0) {
        table += choiceLine;
        table += fmt::format("Segmentation: Showing the choice - AD: {} \n", chosen + 1);
    }
    return table;
}

// Null both when the services are not registered and when they hold no mediation, so callers need
// one check.
IAdMediation* CurrentMediation() {
    auto* services = Engine::World::Current().Services().TryResolve<OutsideServices>();
    return services ? services->Mediation.get() : nullptr;
}

/// Whether the settings let the ads run and instance 0's unit of the format is ready.
bool IsDefaultUnitReady(eAdFormat format) {
    const auto settings = HalvoSDKSettings::Load();
    if (!settings->Applovin || settings->monetizationSegmentation.empty()) return false;
    IAdMediation* mediation = CurrentMediation();
    if (!mediation) return false;
    // Each instance takes the segment at its own index, so the front one is instance 0's. The
    // mediation is asked directly: neither the slots nor the interstitial cooldown affect the
    // answer.
    const MonetizationSegmentation& segment = settings->monetizationSegmentation.front();
    return mediation->IsReady(format, format == eAdFormat::Interstitial ? segment.applovinInterstitialAndroidAdUnit
                                                                        : segment.applovinRewardedVideoAndroidAdUnit);
}

void Call(const AdvertisementManager::Callback& callback) {
    if (callback) callback();
}

}  // namespace

void AdvertisementManager::WhenCreated() {
    Engine::Log::Info("Segmentation: App is open");
    // Set before the instances start, because the static show and banner calls reach them through
    // Current().
    advertisementManager = this;
    _settings = HalvoSDKSettings::Load();
    FirebaseManager::OnRemoteConfigValuesReceived.Add(this, &AdvertisementManager::OnRemoteConfigValuesReceived);
    if (!_settings->Applovin) {
        // Only the facade and its instances go: the rest of the SDK root stays.
        Self().Destroy();
        return;
    }
    for (ApplovinManager* instance : Self().FindAllInChildren<ApplovinManager>(Engine::Inactive::Include)) {
        _applovinInstances.emplace_back(instance);
    }
    InitializeInstances();
}

Engine::Task<> AdvertisementManager::InitializeInstances() {
    Engine::Log::Info("Segmentation: Session start");
    // Iterates over a copy, since the loop is suspended between instances and the member could
    // change meanwhile. With three instances the starts fall at about 0, 5 and 10 seconds; the
    // reference is tested at each turn because a component may be gone by then.
    for (const Engine::Ref<ApplovinManager>& instance : std::vector(_applovinInstances)) {
        if (instance) instance->Initialize();
        co_await Engine::Seconds(InstanceStartGap);
    }
}

// The grace time replaces whatever is left of the running countdown; it is not added to it.
void AdvertisementManager::OnRemoteConfigValuesReceived() { SetInterstitialTimer(RemoteConfigValues.int_grace_time); }

void AdvertisementManager::EveryFrame() {
    // While paused, both the countdown and the permission keep their last values, so an
    // interstitial that was allowed before the pause stays allowed.
    if (!isInterstitialTimer) return;
    if (_interstitialTimer <= 0) {
        _isCanShowInterstital = true;
    } else {
        // The permission follows one frame after the countdown ends: with 0.01 left and a frame of
        // 0.016 the timer becomes -0.006 and the flag is still false; the next frame sets it.
        _interstitialTimer -= Engine::World::Current().FrameClock().Delta();
        _isCanShowInterstital = false;
    }
}

void AdvertisementManager::RaiseFinishAdEvent() {
    // The list is emptied before the first callback runs, so a callback that requests another ad
    // adds its handlers to a fresh list and they wait for that ad to close.
    for (const Callback& callback : std::exchange(OnFinishAdEventHandler, {})) Call(callback);
}

void AdvertisementManager::ClearSharedHandlers() {
    OnFinishAdEventHandler.clear();
    OnFinishRewardedVideoWithSuccessEventHandler = {};
}

ApplovinManager* AdvertisementManager::OwnerOf(const AdInfo& info, AdType type) const {
    for (const Engine::Ref<ApplovinManager>& instance : _applovinInstances) {
        if (!instance) continue;
        const std::string& unit =
            type == AdType::Interstitial ? instance->InterstitialAdUnitId() : instance->RewardedAdUnitId();
        // An instance that has not been initialised still has empty unit ids; skipping those keeps
        // it from matching an ad whose identifier is empty.
        if (!unit.empty() && unit == info.AdUnitIdentifier) return instance.Get();
    }
    return nullptr;
}

void AdvertisementManager::ShowInterstitial(Callback onStart, Callback onFinish, Callback onFailed) {
    const std::vector<const std::optional<AdInfo>*> candidates{&interstitialAdInfos[0], &interstitialAdInfos[1],
                                                               &interstitialAdInfos[2]};
    const int chosen = ChooseBest(candidates);
    ApplovinManager* owner =
        chosen >= 0 && Current() ? Current()->OwnerOf(**candidates[chosen], AdType::Interstitial) : nullptr;
    Engine::Log::Info("{}", ChoiceTable(candidates, chosen, "Segmentation: Choice is... \n"));
    segmenationAdType = "Interstitial";
    if (owner) {
        owner->ShowInterstitial(std::move(onStart), std::move(onFinish), std::move(onFailed), {}, "Unknown");
    } else {
        Call(onFailed);
    }
}

void AdvertisementManager::ShowRewardedAd(Callback onStart, Callback onFinish, Callback onFailed, Callback onSuccess,
                                          const std::string& videoName) {
    // The order decides ties: within an instance the interstitial goes before the rewarded video,
    // and a lower instance before a higher one.
    const std::vector<const std::optional<AdInfo>*> candidates{&interstitialAdInfos[0], &RVAdInfos[0],
                                                               &interstitialAdInfos[1], &RVAdInfos[1],
                                                               &interstitialAdInfos[2], &RVAdInfos[2]};
    const int chosen = ChooseBest(candidates);
    Engine::Log::Info("{}", ChoiceTable(candidates, chosen, "Segmentation: Choice  is... \n"));
    if (chosen < 0 || !Current()) {
        Call(onFailed);
        return;
    }
    // This refers into a shared slot that the chosen instance empties while showing, so it must
    // not be read after the show call; both branches return at once.
    const AdInfo& choice = **candidates[chosen];
    for (const Engine::Ref<ApplovinManager>& instance : Current()->_applovinInstances) {
        if (!instance) continue;
        if (choice.AdUnitIdentifier == instance->InterstitialAdUnitId()) {
            // The cooldown does not hold back an ad that the player asked for.
            _isCanShowInterstital = true;
            segmenationAdType = "Interstitial";
            instance->ShowInterstitial(std::move(onStart), std::move(onFinish), std::move(onFailed),
                                       std::move(onSuccess), "Unknown");
            return;
        }
        if (choice.AdUnitIdentifier == instance->RewardedAdUnitId()) {
            segmenationAdType = "RewardedVideo";
            instance->ShowRewardedAd(std::move(onStart), std::move(onFinish), std::move(onFailed), std::move(onSuccess),
                                     videoName);
            return;
        }
    }
    Call(onFailed);
}

void AdvertisementManager::ShowBanner() {
    if (!Current()) return;
    for (const Engine::Ref<ApplovinManager>& instance : Current()->_applovinInstances) {
        // Banners are set up by instance 0 alone, once the mediation reports that it is
        // initialised.
        if (instance && instance->InstanceIndex() == 0) instance->ShowBanner();
    }
}

void AdvertisementManager::HideBanner() {
    if (!Current()) return;
    for (const Engine::Ref<ApplovinManager>& instance : Current()->_applovinInstances) {
        if (instance && instance->InstanceIndex() == 0) instance->HideBanner();
    }
}

bool AdvertisementManager::IsInterstitialdAdReady() { return IsDefaultUnitReady(eAdFormat::Interstitial); }

bool AdvertisementManager::IsRewardedAdReady() { return IsDefaultUnitReady(eAdFormat::Rewarded); }

// With the timer at 0 and running, the first frame afterwards already allows interstitials, unless
// a grace time has been set by then.
void AdvertisementManager::ResetStatics() {
    adsLevelInfoModel = {};
    interstitialAdInfos = {};
    RVAdInfos = {};
    segmenationAdType.clear();
    isInterstitialTimer = true;
    advertisementManager = {};
    _interstitialTimer = 0;
    _isCanShowInterstital = false;
    _isBannerActive = false;
}

std::string AdvertisementManager::GenerateUserID() {
    std::string id;
    id.reserve(64);
    for (int digit = 0; digit < 64; ++digit) id += static_cast<char>('0' + Engine::Rng().Range(0, 10));
    return id;
}

}  // namespace Halvoro
