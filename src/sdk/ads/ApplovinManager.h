#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "sdk/ads/AdvertisementManager.h"
#include "sdk/services/AdInfo.h"
#include "sdk/services/IAdMediation.h"

namespace Halvoro {

class OutsideServices;
struct RewardedVideoData;
struct TCData;

/// One mediation instance: loads an interstitial and a rewarded unit of its segment, retries failed loads, keeps
/// what it loaded in the facade's slots and shows it when the facade chooses it. Instance 0 also starts the
/// mediation and owns the banner. The mediation's events are global, so each handler filters by unit where it
/// means only its own. Main thread only.
class ApplovinManager final : public Engine::Component {
public:
    using Callback = AdvertisementManager::Callback;

    static constexpr int maxRetryAttempt = 3;

    static void Describe(Engine::Fields<ApplovinManager>& fields);
    void Construct(OutsideServices& services) { _services = &services; }

    /// Once, from the facade's staged start.
    void Initialize();
    void LoadInterstitial();
    void LoadRewardedAd();
    void ShowInterstitial(Callback onStart, Callback onFinish, Callback onFailed, Callback onSuccess,
                          const std::string& name);
    void ShowRewardedAd(Callback onStart, Callback onFinish, Callback onFailed, Callback onSuccess,
                        const std::string& videoName);
    void ShowBanner();
    void HideBanner();
    /// The current level's entry of that video, or null.
    RewardedVideoData* CheckAdsLevelRVInfo(const std::string& name) const;
    void TrackAdRevenue(const AdInfo& adInfo);
    void OpenLoadingScreen() {}
    void CloseLoadingScreen() {}

    int InstanceIndex() const { return instanceIndex; }
    const std::string& InterstitialAdUnitId() const { return interstitialAdUnitId; }
    const std::string& RewardedAdUnitId() const { return rewardedAdUnitId; }
    const std::string& BannerAdUnitId() const { return bannerAdUnitId; }
    bool IsBannerLoaded() const { return isBannerLoaded; }
    bool IsInterstitialsFirstLoad = true;
    bool IsRewardedFirstLoad = true;

private:
    void WhenDestroyed() override;

    IAdMediation& Mediation() const;
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void CreateBanner(const std::string& placement);
    void ApplyConsent(const TCData& record);
    bool _toldConsent = false;  ///< What `ApplyConsent` last passed on.
    void OnConsentEvent(int version, const TCData& record, bool isSuccess);
    void OnSdkInitialized();

    void OnInterstitialLoaded(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialLoadFailed(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnInterstitialDisplayFailed(const std::string& adUnitId, const AdErrorInfo& errorInfo, const AdInfo&);
    void OnInterstitialHidden(const std::string& adUnitId, const AdInfo&);
    void OnRewardedLoaded(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedLoadFailed(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnRewardedDisplayFailed(const std::string& adUnitId, const AdErrorInfo& errorInfo, const AdInfo&);
    void OnRewardedDisplayed(const std::string&, const AdInfo&);
    void OnRewardedClicked(const std::string&, const AdInfo&);
    void OnRewardedHidden(const std::string& adUnitId, const AdInfo&);
    void OnRewardReceived(const std::string&, const std::string&, int, const AdInfo&);
    void OnBannerLoaded(const std::string& adUnitId, const AdInfo&);
    void OnBannerLoadFailed(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnBannerClicked(const std::string& adUnitId, const AdInfo&);
    void OnBannerRevenuePaid(const std::string&, const AdInfo& adInfo);
    void OnRevenuePaid(const std::string&, const AdInfo& adInfo) { TrackAdRevenue(adInfo); }

    /// Schedules a reload after a failed load, while retries remain.
    void RetryLoad(AdType type, int& retryAttempt, const std::string& adUnitId);
    Engine::Task<> LoadAfter(float seconds, AdType type);
    void LogWaterfall(const std::optional<WaterfallInfo>& waterfall, bool isFailure) const;
    /// "Default", "Medium" or "High" by index; empty for any other.
    std::string SegmentWord() const;
    void LogEvent(const std::string& name) const;

    Engine::Ref<AdvertisementManager> advertisementManager;
    int instanceIndex = 0;
    std::string maxSdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    bool isBannerLoaded = false;
    std::string amazonAppId;
    std::string amazonInterstitialSlotID;
    std::string amazonRewardedVideoSlotID;
    std::string amazonBannerSlotID;
    std::string lastRewardedVideoName;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    std::shared_ptr<const HalvoSDKSettings> settings;
    /// What the ad on screen was asked to call should it fail to show.
    Callback _interstitialOnFailed;
    Callback _rewardedOnFailed;
    OutsideServices* _services = nullptr;
    bool _isSubscribed = false;
};

}  // namespace Halvoro
