/*
 * Runs the ads of one segment through the mediation: starts it, subscribes to its events, loads an
 * interstitial and a rewarded video, shows them on request and loads the next one after each
 * closes. A loaded ad goes into the shared slot of this instance, where AdvertisementManager
 * compares it with the others and calls back into the owner's show method. Closing, reward and
 * failure events then run the callbacks kept for that show. Initialize must come before any other
 * call, as it fills in the settings and unit ids and removes the component if it has no segment or
 * mediation.
 */
#include "sdk/ads/ApplovinManager.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/platform/Report.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/analytics/PlaytimeCalculator.h"
#include "sdk/analytics/RemoteConfigValues.h"
#include "sdk/cmp/CMP.h"
#include "sdk/services/OutsideServices.h"

namespace Halvoro {

namespace {

// The name AdvertisementManager passes for interstitials; ShowInterstitial compares against it to
// decide which counter a call belongs to.
const std::string Unknown = "Unknown";
const char* const AmazonResponse = "amazon_ad_response";
const char* const AmazonError = "amazon_ad_error";

const char* TypeName(AdType type) { return type == AdType::Interstitial ? "Interstitial" : "RewardedVideo"; }

void Call(const ApplovinManager::Callback& callback) {
    if (callback) callback();
}

// Finds the counters of a video or appends zeroed ones, which keeps the list in order of first
// use. The reference lasts only until the list grows or is replaced, so callers use it at once.
RewardedVideoData& EntryOf(const std::string& name) {
    auto& list = AdvertisementManager::adsLevelInfoModel.rewardedVideoData;
    const auto found = std::ranges::find(list, name, &RewardedVideoData::rewardedVideoName);
    if (found != list.end()) return *found;
    return list.emplace_back(RewardedVideoData{.rewardedVideoName = name});
}

}  // namespace

void ApplovinManager::Describe(Engine::Fields<ApplovinManager>& fields) {
    fields("instanceIndex", &ApplovinManager::instanceIndex);
}

// Requires a mediation to be present. Initialize checks for that before its first use, and
// WhenDestroyed checks again.
IAdMediation& ApplovinManager::Mediation() const { return *_services->Mediation; }

void ApplovinManager::LogEvent(const std::string& name) const {
    if (_services->Analytics) _services->Analytics->LogEvent(name);
}

// The segment's name for log lines. An index outside 0 to 2 gives an empty string, which callers
// take as a sign to log nothing.
std::string ApplovinManager::SegmentWord() const {
    switch (instanceIndex) {
        case 0: return "Default";
        case 1: return "Medium";
        case 2: return "High";
        default: return {};
    }
}

void ApplovinManager::Initialize() {
    advertisementManager = &GetInParent<AdvertisementManager>();
    settings = HalvoSDKSettings::Load();
    // The size is cast to int so that an empty list gives -1 instead of wrapping round to a huge
    // unsigned number. With two segments, instance 2 is removed because 2 > 1; with none, even
    // instance 0 goes because 0 > -1.
    if (instanceIndex > static_cast<int>(settings->monetizationSegmentation.size()) - 1) {
        DestroyComponent();
        return;
    }
    if (!_services->Mediation) {
        Engine::Log::Warning("Segmentation: there is no ad mediation, so instance {} shows no ads", instanceIndex);
        DestroyComponent();
        return;
    }
    maxSdkKey = settings->maxSDKKey;
    // Pre-bidding needs both the setting and the service. The slot ids are copied here because the
    // first loads further down use them.
    if (settings->Amazon && _services->PreBid) {
        amazonAppId = settings->amazonAndroidAppId;
        amazonInterstitialSlotID = settings->AmazonAndroidInterstitialSlotID;
        amazonRewardedVideoSlotID = settings->AmazonAndroidRewardedVideoSlotID;
        amazonBannerSlotID = settings->AmazonAndroidBannerSlotID;
        _services->PreBid->Initialize(amazonAppId);
        _services->PreBid->SetMediationAsAdNetwork();
    }
    const MonetizationSegmentation& segment = settings->monetizationSegmentation[instanceIndex];
    interstitialAdUnitId = segment.applovinInterstitialAndroidAdUnit;
    rewardedAdUnitId = segment.applovinRewardedVideoAndroidAdUnit;
    // Instance 2 leaves its banner unit empty, so code that compares against it has to rule out
    // the empty string first.
    if (instanceIndex != 2) bannerAdUnitId = segment.applovinBannerAndroidAdUnit;

    // Consent and the privacy flags go to the mediation before it is initialised and before this
    // instance requests an ad.
    ApplyConsent(CMP::TCData);
    Mediation().SetIsAgeRestrictedUser(false);
    Mediation().SetDoNotSell(true);
    CMP::eventHandler.Add(this, &ApplovinManager::OnConsentEvent);

    if (instanceIndex == 0) {
        // What the mediation was last told of consent, for scripted play to compare with the consent record.
        if (auto* report = Engine::World::Current().Services().TryResolve<Engine::Report>()) {
            report->Add(*this, "adConsent", [this]() -> Engine::ReportValue { return _toldConsent; });
        }
        // Subscribed before InitializeSdk is called, so the event cannot be missed even if it is
        // raised during that call. Instance 0 sets up its ads in the handler, which is why it
        // returns here; the other instances go straight on to theirs.
        Mediation().OnSdkInitialized.Add(this, &ApplovinManager::OnSdkInitialized);
        Mediation().SetUserId(AdvertisementManager::GenerateUserID());
        Mediation().SetSdkKey(maxSdkKey);
        Mediation().InitializeSdk();
        return;
    }
    InitializeInterstitialAds();
    InitializeRewardedAds();
    Mediation().SetExtraParameter(interstitialAdUnitId, "disable_auto_retries", "true");
    Mediation().SetExtraParameter(rewardedAdUnitId, "disable_auto_retries", "true");
}

void ApplovinManager::ApplyConsent(const TCData& record) {
    // Before the player has answered there is nothing to pass on; afterwards the mediation hears the answer that
    // the record holds for it, whatever the country.
    const bool hasConsent =
        !record.IsAlreadyAsked || CMP::GetConsentStatus(record.vendors.consents, ConsentIDs::Applovin);
    Mediation().SetHasUserConsent(hasConsent);
    _toldConsent = hasConsent;
}

void ApplovinManager::OnConsentEvent(int, const TCData& record, bool) {
    // Only a finished answer by the player is passed on. Any other status leaves the mediation
    // with what it was last told.
    if (record.IsAlreadyAsked && record.eventStatus == "useractioncomplete") ApplyConsent(record);
}

void ApplovinManager::OnSdkInitialized() {
    // Unsubscribes first, so that a repeated event cannot add the ad handlers a second time.
    Mediation().OnSdkInitialized.Remove(this, &ApplovinManager::OnSdkInitialized);
    Engine::Log::Info("Segmentation: the mediation is initialised");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

void ApplovinManager::WhenDestroyed() {
    // A component that Initialize removed early never subscribed, and may not even have a
    // mediation to unsubscribe from.
    if (!_isSubscribed || !_services || !_services->Mediation) return;
    // Covers all three formats, whichever this instance joined; instance 1, for example, never
    // subscribes to banner events.
    for (IAdMediation::FormatEvents* events : {&Mediation().Interstitial, &Mediation().Rewarded, &Mediation().Banner}) {
        events->OnLoaded.RemoveAll(this);
        events->OnLoadFailed.RemoveAll(this);
        events->OnDisplayFailed.RemoveAll(this);
        events->OnDisplayed.RemoveAll(this);
        events->OnClicked.RemoveAll(this);
        events->OnHidden.RemoveAll(this);
        events->OnRevenuePaid.RemoveAll(this);
    }
    Mediation().OnRewardReceived.RemoveAll(this);
}

void ApplovinManager::InitializeInterstitialAds() {
    _isSubscribed = true;
    IAdMediation::FormatEvents& events = Mediation().Interstitial;
    // The handlers are added before the first load below, so its result cannot arrive unheard.
    events.OnLoaded.Add(this, &ApplovinManager::OnInterstitialLoaded);
    events.OnLoadFailed.Add(this, &ApplovinManager::OnInterstitialLoadFailed);
    events.OnDisplayFailed.Add(this, &ApplovinManager::OnInterstitialDisplayFailed);
    events.OnHidden.Add(this, &ApplovinManager::OnInterstitialHidden);
    events.OnRevenuePaid.Add(this, &ApplovinManager::OnRevenuePaid);
    // Only the first load goes through pre-bidding. Retries and the loads after an ad closes call
    // LoadInterstitial, which asks the mediation directly.
    if (!settings->Amazon || !_services->PreBid || !IsInterstitialsFirstLoad) {
        LoadInterstitial();
        return;
    }
    IsInterstitialsFirstLoad = false;
    // The pre-bid answer arrives later through a callback, which may outlast this component. The
    // callbacks therefore hold a reference they can test instead of a bare this.
    const Engine::Ref<ApplovinManager> self = this;
    _services->PreBid->LoadInterstitial(
        amazonInterstitialSlotID,
        [self](const std::string& response) {
            if (!self) return;
            // The bid response is attached to the unit before Load, so that this request can make
            // use of it.
            self->Mediation().SetLocalExtraParameter(self->interstitialAdUnitId, AmazonResponse, response);
            self->Mediation().Load(eAdFormat::Interstitial, self->interstitialAdUnitId);
        },
        [self](const std::string& error) {
            if (!self) return;
            // A failed bid does not stop the ad: the error is attached in place of a response and
            // the mediation loads as usual.
            self->Mediation().SetLocalExtraParameter(self->interstitialAdUnitId, AmazonError, error);
            self->Mediation().Load(eAdFormat::Interstitial, self->interstitialAdUnitId);
        });
}

void ApplovinManager::InitializeRewardedAds() {
    _isSubscribed = true;
    IAdMediation::FormatEvents& events = Mediation().Rewarded;
    events.OnLoaded.Add(this, &ApplovinManager::OnRewardedLoaded);
    events.OnLoadFailed.Add(this, &ApplovinManager::OnRewardedLoadFailed);
    events.OnDisplayFailed.Add(this, &ApplovinManager::OnRewardedDisplayFailed);
    events.OnDisplayed.Add(this, &ApplovinManager::OnRewardedDisplayed);
    events.OnClicked.Add(this, &ApplovinManager::OnRewardedClicked);
    events.OnHidden.Add(this, &ApplovinManager::OnRewardedHidden);
    events.OnRevenuePaid.Add(this, &ApplovinManager::OnRevenuePaid);
    Mediation().OnRewardReceived.Add(this, &ApplovinManager::OnRewardReceived);
    // Works as for interstitials, with a first-load flag of its own, so each format gets its own
    // pre-bid request.
    if (!settings->Amazon || !_services->PreBid || !IsRewardedFirstLoad) {
        LoadRewardedAd();
        return;
    }
    IsRewardedFirstLoad = false;
    const Engine::Ref<ApplovinManager> self = this;
    _services->PreBid->LoadVideo(
        320, 480, amazonRewardedVideoSlotID,
        [self](const std::string& response) {
            if (!self) return;
            self->Mediation().SetLocalExtraParameter(self->rewardedAdUnitId, AmazonResponse, response);
            self->Mediation().Load(eAdFormat::Rewarded, self->rewardedAdUnitId);
        },
        [self](const std::string& error) {
            if (!self) return;
            self->Mediation().SetLocalExtraParameter(self->rewardedAdUnitId, AmazonError, error);
            self->Mediation().Load(eAdFormat::Rewarded, self->rewardedAdUnitId);
        });
}

// Called after the other two formats are set up; they set _isSubscribed, which WhenDestroyed needs
// to remove the banner handlers as well.
void ApplovinManager::InitializeBannerAds() {
    IAdMediation::FormatEvents& events = Mediation().Banner;
    events.OnLoaded.Add(this, &ApplovinManager::OnBannerLoaded);
    events.OnLoadFailed.Add(this, &ApplovinManager::OnBannerLoadFailed);
    events.OnClicked.Add(this, &ApplovinManager::OnBannerClicked);
    events.OnRevenuePaid.Add(this, &ApplovinManager::OnBannerRevenuePaid);
    // Without a banner unit the handlers stay in place, but no banner is requested or created.
    if (bannerAdUnitId.empty()) return;
    if (!settings->Amazon || !_services->PreBid) {
        CreateBanner({});
        return;
    }
    const bool isTablet = Mediation().IsTablet();
    const Engine::Ref<ApplovinManager> self = this;
    _services->PreBid->LoadBanner(
        isTablet ? 728 : 320, isTablet ? 90 : 50, amazonBannerSlotID,
        [self](const std::string& response) {
            if (!self) return;
            self->Mediation().SetLocalExtraParameter(self->bannerAdUnitId, AmazonResponse, response);
            self->CreateBanner("MY_BANNER_PLACEMENT");
        },
        [self](const std::string& error) {
            if (!self) return;
            self->Mediation().SetLocalExtraParameter(self->bannerAdUnitId, AmazonError, error);
            self->CreateBanner("MY_BANNER_PLACEMENT");
        });
}

// Creates the banner and sets its background. Showing and hiding it are left to ShowBanner and
// HideBanner.
void ApplovinManager::CreateBanner(const std::string& placement) {
    Mediation().CreateBanner(bannerAdUnitId, placement);
    Mediation().SetBannerBackgroundColor(bannerAdUnitId, 0, 0, 0, 1);
}

void ApplovinManager::LoadInterstitial() {
    if (const std::string word = SegmentWord(); !word.empty()) {
        std::string lower = word;
        // Lowers the first letter for the middle of a sentence: "Medium" is logged as "medium".
        lower[0] = static_cast<char>(std::tolower(lower[0]));
        Engine::Log::Info("Segmentation: Loading {} interstitial", lower);
    }
    Mediation().Load(eAdFormat::Interstitial, interstitialAdUnitId);
}

void ApplovinManager::LoadRewardedAd() {
    if (const std::string word = SegmentWord(); !word.empty()) {
        std::string lower = word;
        lower[0] = static_cast<char>(std::tolower(lower[0]));
        Engine::Log::Info("Segmentation: Loading {} rewarded video", lower);
    }
    Mediation().Load(eAdFormat::Rewarded, rewardedAdUnitId);
}

void ApplovinManager::OnInterstitialLoaded(const std::string& adUnitId, const AdInfo& adInfo) {
    // The mediation's events are shared by all instances, so each one hears about the others'
    // units too and has to pick out its own.
    if (adUnitId != interstitialAdUnitId) return;
    if (const std::string word = SegmentWord(); !word.empty()) {
        Engine::Log::Info("Segmentation: {} {} was loaded, type: {}, {}, Estimated Revenue: {}", word, adUnitId,
                          TypeName(AdType::Interstitial), adInfo.NetworkName, adInfo.Revenue);
    }
    // Makes the ad a candidate for the next choice and replaces any earlier one. The array has
    // three slots, so instanceIndex must lie between 0 and 2.
    AdvertisementManager::interstitialAdInfos[instanceIndex] = adInfo;
    // A success starts the back-off over: the next failure waits 2 seconds again.
    interstitialRetryAttempt = 0;
    LogWaterfall(adInfo.Waterfall, false);
}

void ApplovinManager::OnRewardedLoaded(const std::string& adUnitId, const AdInfo& adInfo) {
    if (adUnitId != rewardedAdUnitId) return;
    if (const std::string word = SegmentWord(); !word.empty()) {
        Engine::Log::Info("Segmentation: {} {} was loaded, type: {}, {}, Estimated Revenue: {}", word, adUnitId,
                          TypeName(AdType::RewardedVideo), adInfo.NetworkName, adInfo.Revenue);
    }
    AdvertisementManager::RVAdInfos[instanceIndex] = adInfo;
    rewardedRetryAttempt = 0;
    LogWaterfall(adInfo.Waterfall, false);
}

void ApplovinManager::OnInterstitialLoadFailed(const std::string&, const AdErrorInfo& errorInfo) {
    // Every instance retries its own unit on any interstitial failure, as the segments are filled together.
    if (interstitialRetryAttempt >= maxRetryAttempt) return;
    RetryLoad(AdType::Interstitial, interstitialRetryAttempt, interstitialAdUnitId);
    LogWaterfall(errorInfo.Waterfall, true);
    PlaytimeCalculator::isOnFocusFromAds = false;
}

void ApplovinManager::OnRewardedLoadFailed(const std::string& adUnitId, const AdErrorInfo& errorInfo) {
    // Unlike the interstitial handler, this one reacts only to its own unit, so another instance's
    // failure does not use up an attempt here.
    if (adUnitId != rewardedAdUnitId || rewardedRetryAttempt >= maxRetryAttempt) return;
    RetryLoad(AdType::RewardedVideo, rewardedRetryAttempt, rewardedAdUnitId);
    LogWaterfall(errorInfo.Waterfall, true);
    PlaytimeCalculator::isOnFocusFromAds = false;
}

// Schedules another load with a growing delay. The counter is passed by reference, so the
// increment stays with the caller's format and interstitials and rewarded videos back off
// independently.
void ApplovinManager::RetryLoad(AdType type, int& retryAttempt, const std::string& adUnitId) {
    ++retryAttempt;
    // The wait doubles with each attempt and stops growing at the sixth: attempt 1 waits 2
    // seconds, attempt 3 waits 8, attempts 6 and later wait 64.
    const float delay = std::exp2(static_cast<float>(std::min(6, retryAttempt)));
    const std::string word = SegmentWord();
    if (word == "Default") {
        Engine::Log::Info("Segmentation: Default {} was not loaded, type: {}, no fill, retrying in {}, attempt #{}",
                          adUnitId, TypeName(type), delay, retryAttempt);
    } else if (!word.empty()) {
        Engine::Log::Info("Segmentation: {} {} was not loaded, type: {},  no fill, retrying in {}, attempt #{}", word,
                          adUnitId, TypeName(type), delay, retryAttempt);
    }
    LoadAfter(delay, type);
}

// Suspends for the delay instead of blocking, then loads by format. The load methods read the unit
// id themselves, so only the type has to be carried across the wait.
Engine::Task<> ApplovinManager::LoadAfter(float seconds, AdType type) {
    co_await Engine::Seconds(seconds);
    if (type == AdType::Interstitial) {
        LoadInterstitial();
    } else {
        LoadRewardedAd();
    }
}

void ApplovinManager::OnInterstitialDisplayFailed(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                                  const AdInfo&) {
    if (adUnitId != interstitialAdUnitId) return;
    Engine::Log::Info("Interstitial failed to display with error code: {}", ToString(errorInfo.Code));
    // Nothing was shown: what waited for this ad to close or to pay must not run with the next one.
    if (advertisementManager) advertisementManager->ClearSharedHandlers();
    // Emptied before the callback runs, so that a callback which asks for another ad at once
    // cannot be given the one that has just failed.
    AdvertisementManager::interstitialAdInfos[instanceIndex].reset();
    // The member is emptied before the call. If the callback starts a new show, the failure
    // callback stored for that show is not wiped out afterwards.
    Call(std::exchange(_interstitialOnFailed, {}));
    LoadInterstitial();
    PlaytimeCalculator::isOnFocusFromAds = false;
}

void ApplovinManager::OnRewardedDisplayFailed(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                              const AdInfo&) {
    if (adUnitId != rewardedAdUnitId) return;
    Engine::Log::Info("Rewarded ad failed to display with error code: {}", ToString(errorInfo.Code));
    // Drops the finish and reward callbacks that ShowRewardedAd stored for this ad, as no closing
    // or reward event is to be answered for it.
    if (advertisementManager) advertisementManager->ClearSharedHandlers();
    AdvertisementManager::RVAdInfos[instanceIndex].reset();
    Call(std::exchange(_rewardedOnFailed, {}));
    LoadRewardedAd();
}

// Shows this instance's interstitial if it is ready and the cooldown allows it, and otherwise runs
// onFailed. On success the callbacks are stored: onSuccess and onFinish run when the ad closes,
// onFailed only if it cannot be displayed. The call is logged and counted before the checks, so
// refused requests count as called but not as shown.
void ApplovinManager::ShowInterstitial(Callback onStart, Callback onFinish, Callback onFailed, Callback onSuccess,
                                       const std::string& name) {
    AdsLevelInfoModel& counters = AdvertisementManager::adsLevelInfoModel;
    if (name == Unknown) ++counters.interstitialCalled;
    LogEvent("interstitialCalled");
    const bool isReady = Mediation().IsReady(eAdFormat::Interstitial, interstitialAdUnitId);
    if (isReady && AdvertisementManager::IsCanShowInterstital()) {
        Call(onStart);
        // A reward earned through an interstitial is paid before its finish, as after a rewarded video.
        advertisementManager->OnFinishAdEventHandler.push_back(std::move(onSuccess));
        advertisementManager->OnFinishAdEventHandler.push_back(std::move(onFinish));
        _interstitialOnFailed = std::move(onFailed);
        // A shown ad is spent: it must not win the next choice.
        AdvertisementManager::interstitialAdInfos[instanceIndex].reset();
        // Comes after the callbacks are stored and the slot is emptied, so that an event raised
        // during Show already finds them in place.
        Mediation().Show(eAdFormat::Interstitial, interstitialAdUnitId);
        ++counters.interstitialsShow;
        // Stays true while the ad is up; the closing and display-failure handlers set it back.
        PlaytimeCalculator::isOnFocusFromAds = true;
        Engine::Log::Info("Showing Interstitial");
        LogEvent("interstitialFilled");
        if (name != Unknown) ++EntryOf(name).rewardedVideoCalled;
    } else {
        // Refused only by the cooldown, the ad stays loaded for later; one that is not ready is gone.
        if (!isReady) AdvertisementManager::interstitialAdInfos[instanceIndex].reset();
        Call(onFailed);
    }
    Engine::Log::Info("is CanShow Interstital - {}", AdvertisementManager::IsCanShowInterstital());
}

// Shows this instance's rewarded video if it is ready. The interstitial cooldown is not consulted.
// Here onSuccess gets a handler of its own, run by the reward event, while onFinish waits for the
// ad to close; a player who closes the ad without earning the reward therefore triggers onFinish
// alone.
void ApplovinManager::ShowRewardedAd(Callback onStart, Callback onFinish, Callback onFailed, Callback onSuccess,
                                     const std::string& videoName) {
    // Kept for OnRewardReceived, which counts the completion under this name.
    lastRewardedVideoName = videoName;
    LogEvent("rewardedCall");
    ++EntryOf(videoName).rewardedVideoCalled;
    if (!Mediation().IsReady(eAdFormat::Rewarded, rewardedAdUnitId)) {
        // The mediation no longer has the ad, so its slot is emptied and the next choice goes to
        // another candidate.
        AdvertisementManager::RVAdInfos[instanceIndex].reset();
        Call(onFailed);
        Engine::Log::Info("Rewarded Ad not ready");
        return;
    }
    Call(onStart);
    advertisementManager->OnFinishAdEventHandler.push_back(std::move(onFinish));
    advertisementManager->OnFinishRewardedVideoWithSuccessEventHandler = std::move(onSuccess);
    _rewardedOnFailed = std::move(onFailed);
    // Looked up again instead of reusing the entry from above, because onStart has run in between
    // and may have changed the list.
    ++EntryOf(videoName).rewardedVideoShow;
    Engine::Log::Info("Showing rewarded ad");
    AdvertisementManager::RVAdInfos[instanceIndex].reset();
    Mediation().Show(eAdFormat::Rewarded, rewardedAdUnitId, videoName);
    LogEvent("rewardedFilled");
    PlaytimeCalculator::isOnFocusFromAds = true;
}

void ApplovinManager::OnInterstitialHidden(const std::string& adUnitId, const AdInfo&) {
    if (adUnitId != interstitialAdUnitId) return;
    Engine::Log::Info("Interstitial dismissed");
    // The ad was shown, so its failure callback is dropped before the finish callbacks run and
    // possibly store a new one.
    _interstitialOnFailed = {};
    if (advertisementManager) advertisementManager->RaiseFinishAdEvent();
    ++AdvertisementManager::adsLevelInfoModel.interstitialsComplete;
    LogEvent("interstitialClosed");
    // The cooldown counts from the closing of the ad, not from its start. It is set after the
    // finish callbacks, so it overrides any timer value they set.
    AdvertisementManager::SetInterstitialTimer(RemoteConfigValues.cooldown_between_INTs);
    LoadInterstitial();
    PlaytimeCalculator::isOnFocusFromAds = false;
}

void ApplovinManager::OnRewardedHidden(const std::string& adUnitId, const AdInfo&) {
    if (adUnitId != rewardedAdUnitId) return;
    Engine::Log::Info("Rewarded ad dismissed");
    _rewardedOnFailed = {};
    // The replacement is requested before the finish callbacks run, so it is already under way
    // while they do their work.
    LoadRewardedAd();
    if (advertisementManager) advertisementManager->RaiseFinishAdEvent();
    // Watching a rewarded video also holds back interstitials, with a cooldown value of its own.
    AdvertisementManager::SetInterstitialTimer(RemoteConfigValues.cooldown_after_RVs);
    PlaytimeCalculator::isOnFocusFromAds = false;
}

void ApplovinManager::OnRewardedDisplayed(const std::string&, const AdInfo&) {
    Engine::Log::Info("Rewarded ad displayed");
}

void ApplovinManager::OnRewardedClicked(const std::string&, const AdInfo&) {
    Engine::Log::Info("Rewarded ad clicked");
    LogEvent("rewardedVideoClicked");
}

void ApplovinManager::OnRewardReceived(const std::string&, const std::string&, int, const AdInfo&) {
    Engine::Log::Info("Rewarded ad received reward");
    if (advertisementManager) {
        // The handler is emptied before it is called, so the reward is granted at most once for a
        // show, even when several instances hear the same event.
        Call(std::exchange(advertisementManager->OnFinishRewardedVideoWithSuccessEventHandler, {}));
    }
    LogEvent("rewardedVideoRewardGranted");
    // The entry can be absent if a new level replaced the counters between the show and the
    // reward; the completion is then left uncounted instead of being added to the new level.
    if (RewardedVideoData* entry = CheckAdsLevelRVInfo(lastRewardedVideoName)) ++entry->rewardedVideoComplete;
}

// Looks up a video's counters without adding any, unlike EntryOf. The pointer is null when the
// name is unknown and lasts only until the list changes.
RewardedVideoData* ApplovinManager::CheckAdsLevelRVInfo(const std::string& name) const {
    auto& list = AdvertisementManager::adsLevelInfoModel.rewardedVideoData;
    const auto found = std::ranges::find(list, name, &RewardedVideoData::rewardedVideoName);
    return found == list.end() ? nullptr : &*found;
}

void ApplovinManager::ShowBanner() {
    Mediation().ShowBanner(bannerAdUnitId);
    // Records that a banner was asked for, whether or not one has loaded yet; isBannerLoaded
    // tracks the loading.
    AdvertisementManager::SetIsBannerActive(true);
}

void ApplovinManager::HideBanner() {
    Mediation().HideBanner(bannerAdUnitId);
    AdvertisementManager::SetIsBannerActive(false);
}

void ApplovinManager::OnBannerLoaded(const std::string& adUnitId, const AdInfo&) {
    if (adUnitId != bannerAdUnitId) return;
    Engine::Log::Info("Banner ad loaded");
    isBannerLoaded = true;
}

void ApplovinManager::OnBannerLoadFailed(const std::string& adUnitId, const AdErrorInfo& errorInfo) {
    if (adUnitId != bannerAdUnitId) return;
    Engine::Log::Info("Banner ad failed to load with error code: {}", ToString(errorInfo.Code));
}

void ApplovinManager::OnBannerClicked(const std::string& adUnitId, const AdInfo&) {
    if (adUnitId == bannerAdUnitId) Engine::Log::Info("Banner ad clicked");
}

void ApplovinManager::OnBannerRevenuePaid(const std::string&, const AdInfo& adInfo) {
    Engine::Log::Info("------Banner payment is: {}", adInfo.Revenue);
    // The unit is not checked here, because TrackAdRevenue ignores ads that are not this
    // instance's own.
    TrackAdRevenue(adInfo);
}

// Reports one payment to each service that is present: analytics if Firebase is on, attribution if
// AdjustAdvanced is on, and the social service whenever it exists. The three are independent, so a
// missing one does not hold back the others.
void ApplovinManager::TrackAdRevenue(const AdInfo& adInfo) {
    const std::string& unit = adInfo.AdUnitIdentifier;
    const bool isBanner = !bannerAdUnitId.empty() && unit == bannerAdUnitId;
    const bool isInterstitial = unit == interstitialAdUnitId;
    // Every instance may hear the same payment; only the owner of the unit goes on, which keeps it
    // from being reported once per instance. A payment without a unit is dropped.
    if (unit.empty() || !(isBanner || isInterstitial || unit == rewardedAdUnitId)) return;
    if (settings->Firebase && _services->Analytics) {
        _services->Analytics->LogEvent("ad_impression", {{"ad_platform", std::string("Applovin")},
                                                         {"ad_unit_name", unit},
                                                         {"ad_format", adInfo.AdFormat},
                                                         {"ad_source", adInfo.NetworkName},
                                                         {"currency", std::string("USD")},
                                                         {"value", adInfo.Revenue}});
        _services->Analytics->LogEvent("custom_ad_impressions");
    }
    if (settings->AdjustAdvanced && _services->Attribution) {
        AdRevenue revenue{.Source = "applovin_max_sdk",
                          .Revenue = adInfo.Revenue,
                          .Currency = "USD",
                          .Network = adInfo.NetworkName,
                          .AdUnit = unit,
                          .Placement = adInfo.Placement};
        // Banners are not chosen through the show methods that set this word, so it is filled in
        // here before being reported.
        if (isBanner) AdvertisementManager::segmenationAdType = "Banner";
        revenue.CallbackParameters.emplace_back("ad_type", isBanner         ? "Banner"
                                                           : isInterstitial ? "Interstitial"
                                                                            : "RewardedVideo");
        // Reading the word also clears it, so a later payment does not inherit the kind of an
        // earlier choice. ad_type, in contrast, is worked out from the unit that paid.
        revenue.CallbackParameters.emplace_back("seg_type", std::exchange(AdvertisementManager::segmenationAdType, {}));
        LogWaterfall(adInfo.Waterfall, false);
        _services->Attribution->TrackAdRevenue(revenue);
    }
    if (_services->Social) _services->Social->LogAppEvent(adInfo.AdFormat, adInfo.Revenue);
}

// Logs how each network answered a load. Without waterfall data it does nothing; for a failure the
// load state is left out, and a network's error is added only when it has one.
void ApplovinManager::LogWaterfall(const std::optional<WaterfallInfo>& waterfall, bool isFailure) const {
    if (!waterfall) return;
    Engine::Log::Info("Waterfall Name: {} and Test Name: {}", waterfall->Name, waterfall->TestName);
    Engine::Log::Info("Waterfall latency was: {} milliseconds", waterfall->LatencyMillis);
    for (const NetworkResponse& response : waterfall->NetworkResponses) {
        std::string line = "Network -> " + response.Network;
        if (!isFailure) line += "\n...adLoadState: " + response.LoadState;
        line += fmt::format("\n...latency: {} milliseconds", response.LatencyMillis);
        if (!response.Error.empty()) line += "\n...error: " + response.Error;
        Engine::Log::Info("{}", line);
        // The credentials are the networks' secrets: only their names are logged.
        for (const auto& credential : response.Credentials) Engine::Log::Info("credential {}", credential.first);
    }
}

}  // namespace Halvoro
