#pragma once

#include <memory>

#include "core/ads/IAdsService.h"
#include "core/progress/RuntimeProgress.h"

/// Services that do nothing, bound where the real ones are not built yet; each is replaced by its own.
namespace CodeBase::StandIns {

/// Replaced by the publisher's ads: has no ad, so an interstitial finishes at once and a video never starts.
class AdsService final : public IAdsService {
public:
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial(Callback onStart, Callback onFinished, Callback onFailed) override;
    Engine::Task<bool> ShowInterstitialAsync(Callback onStart, Callback onFinished, Callback onFailed) override;
    bool IsRVAvailable() override { return false; }
    void ShowRewardVideo(eRV, Callback, Callback, Callback, Callback onFailed) override;
    bool IsBannerShown() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
};

}  // namespace CodeBase::StandIns
