/*
 * Carries out the game's ad requests through the static AdvertisementManager and adds the game's
 * own rules and counters. Interstitials pass a rule check first, while rewarded videos go straight
 * on with a placement name. The banner follows a config value, and its first showing waits for a
 * game state. Tick polls rewarded-video readiness into a cache, and IsRVAvailable answers from
 * that cache without asking the facade.
 */
#include "sdk/adapters/HalvoSDKAdsAdapter.h"

#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/configs/RemoteConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "sdk/ads/AdvertisementManager.h"

namespace Halvoro {

using CodeBase::eRemoteValueID;

HalvoSDKAdsAdapter::HalvoSDKAdsAdapter(CodeBase::IConfigsService& configsService,
                                       CodeBase::IGameStateMachine& gameStateMachine,
                                       CodeBase::IPersistentProgressService&,
                                       CodeBase::IRuntimeProgressService& runtimeProgressService)
    : _adsConfig(configsService.GetConfig<CodeBase::AdsConfig>()),
      _firebaseRemoteConfig(configsService.GetConfig<CodeBase::RemoteConfig>()),
      _gameStateMachine(gameStateMachine),
      _generalConfig(configsService.GetConfig<CodeBase::GeneralConfig>()),
      _runtimeProgressService(runtimeProgressService) {
    // This subscription lasts as long as the adapter. A change of the value shows or hides the
    // banner at once, even if the game has not yet reached WaitingToPlayState.
    _adsConfig->ShowBanner.OnChanged.Add(this, &HalvoSDKAdsAdapter::OnShowBannerChanged);
    // The banner first shows once the game waits for the player, after the loading screens.
    if (_adsConfig->ShowBanner.Value()) _gameStateMachine.OnEnter.Add(this, &HalvoSDKAdsAdapter::OnStateEntered);
}

// OnStateEntered may never have been added or may already have removed itself, so the handlers are
// cleared by owner and not one by one.
HalvoSDKAdsAdapter::~HalvoSDKAdsAdapter() {
    _adsConfig->ShowBanner.OnChanged.RemoveAll(this);
    _gameStateMachine.OnEnter.RemoveAll(this);
}

void HalvoSDKAdsAdapter::OnStateEntered(CodeBase::IExitableGameState&) {
    // Other states leave the subscription in place, so the wait goes on until the exact state is
    // entered.
    if (!_gameStateMachine.IsActiveExactly<CodeBase::WaitingToPlayState>()) return;
    // Removed after the first match, or each return to this state would show the banner again.
    // UpdateBanner then reads the config afresh, in case the value was turned off during loading.
    _gameStateMachine.OnEnter.Remove(this, &HalvoSDKAdsAdapter::OnStateEntered);
    UpdateBanner();
}

void HalvoSDKAdsAdapter::UpdateBanner() {
    if (_adsConfig->ShowBanner.Value()) {
        ShowBanner();
    } else {
        HideBanner();
    }
}

bool HalvoSDKAdsAdapter::IsInterstitialAvailable() { return AdvertisementManager::IsInterstitialdAdReady(); }

bool HalvoSDKAdsAdapter::IsInterstitialAllowed() const {
    const CodeBase::LevelCompletionData& attempt = _runtimeProgressService.PlayerProgress().LastLevelAttemptData;
    // With level number 0 neither rule below applies. Otherwise, with IntGraceLevel at 5, an
    // attempt at level 4 is refused and a won level 5 passes; a failed level 5 passes only if
    // ShowIntIfFail is true.
    if (attempt.LevelNumber == 0) return true;
    if (attempt.LevelNumber < _firebaseRemoteConfig->GetRemoteValue(eRemoteValueID::IntGraceLevel).LongValue()) {
        return false;
    }
    return !attempt.IsFailed || _firebaseRemoteConfig->GetRemoteValue(eRemoteValueID::ShowIntIfFail).BoolValue();
}

void HalvoSDKAdsAdapter::ShowInterstitial(Callback onStart, Callback onFinished, Callback onFailed) {
    // A refusal calls onFinished before this method returns, and neither onStart nor onFailed, so
    // the caller's flow goes on as if an ad had ended.
    if (!IsInterstitialAllowed()) {
        if (onFinished) onFinished();
        return;
    }
    // Counted when requested, so an interstitial that then fails to show is included.
    ++_runtimeProgressService.PlayerProgress().Ads.InterstitialsCounter;
    if (_generalConfig->DebugMode()) Engine::Log::Info("IAdsService showing interstitial");
    // The ad may start after the adapter is gone. The tracked reference guards the use of this,
    // while the caller's onStart runs either way.
    const Engine::Ref<const Engine::Tracked> self = this;
    AdvertisementManager::ShowInterstitial(
        [this, self, onStart = std::move(onStart)] {
            if (self) OnInterstitialShown();
            if (onStart) onStart();
        },
        std::move(onFinished), std::move(onFailed));
}

// Turns the callbacks into a task. The caller's own callback runs before the task completes. A
// request refused by the rules ends through onFinished and so gives true as well: true means the
// flow may go on, not that an ad was seen.
Engine::Task<bool> HalvoSDKAdsAdapter::ShowInterstitialAsync(Callback onStart, Callback onFinished, Callback onFailed) {
    Engine::Completion<bool> done;
    ShowInterstitial(
        std::move(onStart),
        [done, onFinished = std::move(onFinished)] {
            if (onFinished) onFinished();
            done.Complete(true);
        },
        [done, onFailed = std::move(onFailed)] {
            if (onFailed) onFailed();
            // A failure is not a success: the caller learns that no ad was shown.
            done.Complete(false);
        });
    return done.AsTask();
}

void HalvoSDKAdsAdapter::ShowRewardVideo(CodeBase::eRV id, Callback onSuccess, Callback onStart, Callback onFinished,
                                         Callback onFailed) {
    if (_generalConfig->DebugMode()) Engine::Log::Info("{}", "IAdsService showing RV - {id}");
    ++_runtimeProgressService.PlayerProgress().Ads.RVsCounter;
    std::string name;
    // A placement without a configured name is still shown, under this fallback.
    if (!_adsConfig->TryGetRVId(id, name)) name = "Unknown";
    AdvertisementManager::ShowRewardedAd(std::move(onStart), std::move(onFinished), std::move(onFailed),
                                         std::move(onSuccess), name);
}

bool HalvoSDKAdsAdapter::IsBannerShown() { return AdvertisementManager::IsBannerActive(); }

void HalvoSDKAdsAdapter::ShowBanner() {
    if (_generalConfig->DebugMode()) Engine::Log::Info("IAdsService showing banner");
    AdvertisementManager::ShowBanner();
    // Raised after the facade call because listeners such as NoADSBannerPaddingActivator ask
    // IsBannerShown inside their handler. It is raised on each call, even if the banner was
    // already showing.
    OnBannerVisibilityChanged(true);
}

void HalvoSDKAdsAdapter::HideBanner() {
    if (_generalConfig->DebugMode()) Engine::Log::Info("IAdsService hiding banner");
    AdvertisementManager::HideBanner();
    OnBannerVisibilityChanged(false);
}

void HalvoSDKAdsAdapter::Tick() {
    // The countdown starts at 0, so the first Tick polls at once. It is then reset to the full
    // interval, so one long frame causes a single poll and not several.
    _rvAvailabilityCheckCountdown -= Engine::World::Current().FrameClock().UnscaledDelta();
    if (_rvAvailabilityCheckCountdown > 0) return;
    _rvAvailabilityCheckCountdown = _adsConfig->RVAvailabilityCheckInterval;
    const bool isAvailable = AdvertisementManager::IsRewardedAdReady();
    if (isAvailable == _rvAvailabilityCache) return;
    Engine::Log::Info("<color=cyan>AdsService OnRVAvailabilityChanged to {}</color>", isAvailable);
    // Stored before the event, so a listener that calls IsRVAvailable already gets the new value.
    _rvAvailabilityCache = isAvailable;
    OnRVAvailabilityChanged(isAvailable);
}

}  // namespace Halvoro
