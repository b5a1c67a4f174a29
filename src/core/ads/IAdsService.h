#pragma once

#include <functional>

#include "core/RV.h"
#include "engine/base/Event.h"
#include "engine/routines/Task.h"

namespace CodeBase {

/// The game's one way to the publisher's ads. Every callback is optional and runs on the main thread.
class IAdsService {
public:
    using Callback = std::function<void()>;

    virtual ~IAdsService() = default;

    /// Raised with the new value when the polled rewarded-video availability changes.
    Engine::Event<bool> OnRVAvailabilityChanged;
    /// Raised when the banner is shown (true) or hidden (false).
    Engine::Event<bool> OnBannerVisibilityChanged;

    virtual bool IsInterstitialAvailable() = 0;
    /// Shows one if the game's rules allow; when they do not, `onFinished` runs at once.
    virtual void ShowInterstitial(Callback onStart = {}, Callback onFinished = {}, Callback onFailed = {}) = 0;
    /// The same; true once the finish or failure callback has run.
    virtual Engine::Task<bool> ShowInterstitialAsync(Callback onStart = {}, Callback onFinished = {},
                                                     Callback onFailed = {}) = 0;
    /// The last polled availability; asks nobody.
    virtual bool IsRVAvailable() = 0;
    virtual void ShowRewardVideo(eRV id, Callback onSuccess, Callback onStart = {}, Callback onFinished = {},
                                 Callback onFailed = {}) = 0;
    virtual bool IsBannerShown() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    /// Raised when an interstitial starts, before the caller's start callback.
    Engine::Event<> OnInterstitialShown;
};

}  // namespace CodeBase
