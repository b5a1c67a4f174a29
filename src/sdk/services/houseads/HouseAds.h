#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "sdk/services/IAdMediation.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace Halvoro {

class HouseAdCard;

/// The local mediation: the game's own cards (tips on playing, skins of the shop), plainly marked as ads. A load
/// fills on the next frame; a full-screen card suspends the game beneath it and takes every press until it is
/// closed, and the banner is a slim strip along the bottom. A rewarded card pays once its countdown has run out;
/// closed before, it pays nothing. Rewarded cards report more revenue than interstitials, as on a real network, so
/// that a request for a reward prefers them.
class HouseAds final : public IAdMediation, public Engine::Tracked {
public:
    static constexpr double InterstitialRevenue = 0.004;  ///< US dollars for one impression.
    static constexpr double RewardedRevenue = 0.012;
    static constexpr double BannerRevenue = 0.0004;
    static constexpr const char* Network = "HouseAds";

    /// `fillRate` is the share of loads that fill, drawn from the world's generator; at 1 nothing is drawn.
    explicit HouseAds(Engine::World& world, float fillRate = 1);
    ~HouseAds() override;

    void SetUserId(const std::string&) override {}
    void SetSdkKey(const std::string&) override {}
    void SetHasUserConsent(bool hasConsent) override { _hasUserConsent = hasConsent; }
    void SetIsAgeRestrictedUser(bool) override {}
    void SetDoNotSell(bool) override {}
    void InitializeSdk() override;
    bool IsInitialized() const override { return _isInitialized; }

    void Load(eAdFormat format, const std::string& adUnitId) override;
    bool IsReady(eAdFormat format, const std::string& adUnitId) const override;
    void Show(eAdFormat format, const std::string& adUnitId, const std::string& placement = {}) override;
    void SetExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetLocalExtraParameter(const std::string&, const std::string&, const std::string&) override {}

    void CreateBanner(const std::string& adUnitId, const std::string& placement = {}) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    bool IsTablet() const override;
    /// 50 points on a phone, 90 on a tablet, whichever way it is held.
    float AdaptiveBannerHeight(float widthPoints) const override;
    float ScreenDensity() const override;

    /// What the mediation was last told of the player's consent.
    bool HasUserConsent() const { return _hasUserConsent; }
    /// The full-screen card on screen, or null.
    HouseAdCard* Showing() const;
    /// Closes the card on screen as its close button does.
    void CloseShowing();
    /// The banner strip, while one was shown.
    Engine::Object* BannerStrip() const;

private:
    struct Pending {
        eAdFormat Format;
        std::string AdUnitId;
        long Frame;  ///< Answered on a later frame than this.
    };

    void Tick();
    void Later(std::function<void()> call);
    AdInfo InfoOf(eAdFormat format, const std::string& adUnitId, const std::string& placement = {}) const;
    FormatEvents& EventsOf(eAdFormat format);
    void Closed(eAdFormat format, const AdInfo& info, bool isRewardEarned);

    Engine::World& _world;
    float _fillRate;
    bool _isInitialized = false;
    bool _hasUserConsent = false;
    std::vector<Pending> _pending;
    std::vector<std::pair<long, std::function<void()>>> _later;
    std::set<std::pair<eAdFormat, std::string>> _ready;
    int _shownCards = 0;  ///< Picks the next card's content, in turn.
    Engine::Ref<Engine::Object> _card;
    /// One strip for each banner unit that was created; visible while shown.
    struct BannerUnit {
        std::string Placement;
        float Color[4] = {0, 0, 0, 1};
        bool IsShown = false;
        bool IsPaid = false;  ///< Its impression was reported.
        Engine::Ref<Engine::Object> Strip;
    };
    std::map<std::string, BannerUnit> _banners;
};

}  // namespace Halvoro
