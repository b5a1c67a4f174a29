#pragma once

#include <string>

#include "engine/base/Event.h"
#include "sdk/services/AdInfo.h"

namespace Halvoro {

enum class eAdFormat { Interstitial, Rewarded, Banner };

/// The ad-mediation service: loads and shows ads by ad-unit id. Its events are global, so every listener hears
/// every unit's events and filters by unit where it means only its own. Everything runs on the main thread.
class IAdMediation {
public:
    /// The events of one ad format; the first argument is always the ad-unit id.
    struct FormatEvents {
        Engine::Event<const std::string&, const AdInfo&> OnLoaded;
        Engine::Event<const std::string&, const AdErrorInfo&> OnLoadFailed;
        Engine::Event<const std::string&, const AdErrorInfo&, const AdInfo&> OnDisplayFailed;
        Engine::Event<const std::string&, const AdInfo&> OnDisplayed;
        Engine::Event<const std::string&, const AdInfo&> OnClicked;
        Engine::Event<const std::string&, const AdInfo&> OnHidden;
        Engine::Event<const std::string&, const AdInfo&> OnRevenuePaid;
    };

    virtual ~IAdMediation() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetIsAgeRestrictedUser(bool isAgeRestricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    /// Raises `OnSdkInitialized` once it is ready, on a later frame.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    /// Interstitial and rewarded units; ends in `OnLoaded` or `OnLoadFailed` of the format, on a later frame.
    virtual void Load(eAdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(eAdFormat format, const std::string& adUnitId) const = 0;
    /// Shows a ready unit full screen; `OnHidden` follows when the player closes it, `OnDisplayFailed` when it
    /// cannot be shown.
    virtual void Show(eAdFormat format, const std::string& adUnitId, const std::string& placement = {}) = 0;
    virtual void SetExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;

    /// A banner at the bottom centre of the screen, hidden until `ShowBanner`.
    virtual void CreateBanner(const std::string& adUnitId, const std::string& placement = {}) = 0;
    /// Red, green, blue and alpha, 0 to 1.
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual bool IsTablet() const = 0;
    /// The banner's height in density-independent points for a screen this many points wide.
    virtual float AdaptiveBannerHeight(float widthPoints) const { return widthPoints >= 728 ? 90.0f : 50.0f; }
    /// Screen pixels to a density-independent point.
    virtual float ScreenDensity() const { return 1; }

    Engine::Event<> OnSdkInitialized;
    FormatEvents Interstitial;
    FormatEvents Rewarded;
    FormatEvents Banner;
    /// Rewarded units only: the unit, the reward's label and amount, and the ad.
    Engine::Event<const std::string&, const std::string&, int, const AdInfo&> OnRewardReceived;
};

}  // namespace Halvoro
