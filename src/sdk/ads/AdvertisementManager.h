#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "sdk/ads/AdsLevelInfoModel.h"
#include "sdk/services/AdInfo.h"

namespace Halvoro {

class ApplovinManager;
class HalvoSDKSettings;

/// The log texts of the two full-screen formats.
enum class AdType { Interstitial = 0, RewardedVideo = 1 };

/// The SDK's ads facade, on its own object under the SDK root with the mediation instances below it. Its state is
/// shared by the instances, the level events and the game's ads service; it lives as long as the application and
/// is put back when a new one starts. Main thread only.
class AdvertisementManager final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    /// Shows the best loaded interstitial; `onFailed` when there is none, or it may not show yet.
    static void ShowInterstitial(Callback onStart = {}, Callback onFinish = {}, Callback onFailed = {});
    /// Shows the best loaded ad of either kind for a reward; `onSuccess` runs once the reward is earned.
    static void ShowRewardedAd(Callback onStart, Callback onFinish, Callback onFailed, Callback onSuccess,
                               const std::string& videoName);
    static void ShowBanner();
    static void HideBanner();
    /// Only instance 0 is asked.
    static bool IsInterstitialdAdReady();
    static bool IsRewardedAdReady();
    /// 64 decimal digits from the world's generator.
    static std::string GenerateUserID();
    /// Everything shared back as at start-up, for a new game.
    static void ResetStatics();

    static void PauseInterstitialTimer() { isInterstitialTimer = false; }
    static void ResumeInterstitialTimer() { isInterstitialTimer = true; }
    static void SetInterstitialTimer(double seconds) { _interstitialTimer = seconds; }
    static double InterstitialTimer() { return _interstitialTimer; }
    static bool IsCanShowInterstital() { return _isCanShowInterstital; }
    static void SetIsCanShowInterstital(bool canShow) { _isCanShowInterstital = canShow; }
    static bool IsBannerActive() { return _isBannerActive; }
    static void SetIsBannerActive(bool isActive) { _isBannerActive = isActive; }

    /// The facade of the running SDK; null while there is none.
    static AdvertisementManager* Current() { return advertisementManager.Get(); }
    const HalvoSDKSettings& Settings() const { return *_settings; }

    /// Runs when the next ad closes, in the order added, then empties; shared by every instance.
    std::vector<Callback> OnFinishAdEventHandler;
    /// Runs when a rewarded video grants its reward, then empties.
    Callback OnFinishRewardedVideoWithSuccessEventHandler;
    /// Runs and empties the finish handler; the handlers may add to it again.
    void RaiseFinishAdEvent();
    /// Empties both shared handlers without running them.
    void ClearSharedHandlers();

    /// The ad counters of the current level; the level-start event reports and then replaces them.
    static inline AdsLevelInfoModel adsLevelInfoModel;
    /// Slot i holds the last ad that instance i loaded, until it is shown or fails to show.
    static inline std::array<std::optional<AdInfo>, 3> interstitialAdInfos;
    static inline std::array<std::optional<AdInfo>, 3> RVAdInfos;
    /// "Interstitial", "RewardedVideo" or "Banner": the kind last chosen, read and cleared by the revenue report.
    static inline std::string segmenationAdType;
    static inline bool isInterstitialTimer = true;
    static inline Engine::Ref<AdvertisementManager> advertisementManager;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void OnRemoteConfigValuesReceived();
    Engine::Task<> InitializeInstances();
    /// The instance that owns the ad, or null.
    ApplovinManager* OwnerOf(const AdInfo& info, AdType type) const;

    std::shared_ptr<const HalvoSDKSettings> _settings;
    std::vector<Engine::Ref<ApplovinManager>> _applovinInstances;

    static inline double _interstitialTimer = 0;  ///< Seconds before interstitials may show.
    static inline bool _isCanShowInterstital = false;
    static inline bool _isBannerActive = false;
};

inline const Engine::StaticReset advertisementManagerReset{&AdvertisementManager::ResetStatics};

/// A place for bidding between the instances inside the game; it does nothing yet.
class InternalBidding final : public Engine::Component {};

}  // namespace Halvoro
