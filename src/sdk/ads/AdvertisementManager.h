#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/scene/Component.h"
#include "sdk/ads/AdsLevelInfoModel.h"
#include "sdk/services/AdInfo.h"

namespace Halvoro {

/// The SDK's ads facade. Its state is shared by the mediation instances, the level events and the game's ads
/// service; it lives as long as the application and is put back when a new one starts. Main thread only.
class AdvertisementManager final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static void PauseInterstitialTimer() { isInterstitialTimer = false; }
    static void ResumeInterstitialTimer() { isInterstitialTimer = true; }
    static void SetInterstitialTimer(double seconds) { _interstitialTimer = seconds; }
    static double InterstitialTimer() { return _interstitialTimer; }
    static bool IsCanShowInterstital() { return _isCanShowInterstital; }
    static bool IsBannerActive() { return _isBannerActive; }
    static void SetIsBannerActive(bool isActive) { _isBannerActive = isActive; }

    /// The ad counters of the current level; the level-start event reports and then replaces them.
    static inline AdsLevelInfoModel adsLevelInfoModel;
    /// Slot i holds the last ad that instance i loaded.
    static inline std::array<std::optional<AdInfo>, 3> interstitialAdInfos;
    static inline std::array<std::optional<AdInfo>, 3> RVAdInfos;
    /// "Interstitial", "RewardedVideo" or "Banner": the kind last chosen, read and cleared by the revenue report.
    static inline std::string segmenationAdType;
    static inline bool isInterstitialTimer = true;

private:
    static inline double _interstitialTimer = 0;  ///< Seconds before interstitials may show.
    static inline bool _isCanShowInterstital = false;
    static inline bool _isBannerActive = false;
};

inline const Engine::StaticReset advertisementManagerReset{[] {
    AdvertisementManager::adsLevelInfoModel = {};
    AdvertisementManager::interstitialAdInfos = {};
    AdvertisementManager::RVAdInfos = {};
    AdvertisementManager::segmenationAdType.clear();
    AdvertisementManager::isInterstitialTimer = true;
    AdvertisementManager::SetInterstitialTimer(0);
    AdvertisementManager::SetIsBannerActive(false);
}};

}  // namespace Halvoro
