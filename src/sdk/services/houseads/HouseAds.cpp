/*
 * Plays the part of an ad network with the game's own cards. Load and Later stamp each request
 * with the current frame, and Tick answers those from earlier frames, loads first and then the
 * delayed calls. Show uses up a ready ad, suspends the world and puts up a card, whose callback
 * leads to Closed, where the world resumes. One full-screen card can be up at a time. Banners take
 * a separate path: their strips are made on first show and kept for reuse.
 */
#include "sdk/services/houseads/HouseAds.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "sdk/services/houseads/HouseAdCard.h"

namespace Halvoro {

namespace {

constexpr const char* CardTemplate = "sdk/HouseAdCard";
constexpr const char* BannerTemplate = "sdk/HouseBanner";

const char* FormatName(eAdFormat format) {
    switch (format) {
        case eAdFormat::Interstitial: return "INTER";
        case eAdFormat::Rewarded: return "REWARDED";
        case eAdFormat::Banner: return "BANNER";
    }
    return "INTER";
}

double RevenueOf(eAdFormat format) {
    switch (format) {
        case eAdFormat::Interstitial: return HouseAds::InterstitialRevenue;
        case eAdFormat::Rewarded: return HouseAds::RewardedRevenue;
        case eAdFormat::Banner: return HouseAds::BannerRevenue;
    }
    return 0;
}

}  // namespace

HouseAds::HouseAds(Engine::World& world, float fillRate) : _world(world), _fillRate(fillRate) {
    // Tick is registered with a pointer to this object, so the destructor has to remove it, and
    // the world must outlive the object.
    world.At(Engine::Phase::Loads).Add(this, &HouseAds::Tick);
}

HouseAds::~HouseAds() { _world.At(Engine::Phase::Loads).RemoveAll(this); }

void HouseAds::InitializeSdk() {
    // IsInitialized stays false until a later Tick runs this, just before the event.
    Later([this] {
        _isInitialized = true;
        OnSdkInitialized();
    });
}

void HouseAds::Later(std::function<void()> call) {
    _later.emplace_back(_world.FrameClock().FrameCount(), std::move(call));
}

AdInfo HouseAds::InfoOf(eAdFormat format, const std::string& adUnitId, const std::string& placement) const {
    return {.AdUnitIdentifier = adUnitId,
            .AdFormat = FormatName(format),
            .NetworkName = Network,
            .Placement = placement,
            .Revenue = RevenueOf(format)};
}

IAdMediation::FormatEvents& HouseAds::EventsOf(eAdFormat format) {
    switch (format) {
        case eAdFormat::Interstitial: return Interstitial;
        case eAdFormat::Rewarded: return Rewarded;
        case eAdFormat::Banner: return Banner;
    }
    return Interstitial;
}

void HouseAds::Load(eAdFormat format, const std::string& adUnitId) {
    _pending.push_back({format, adUnitId, _world.FrameClock().FrameCount()});
}

bool HouseAds::IsReady(eAdFormat format, const std::string& adUnitId) const {
    return _ready.contains({format, adUnitId});
}

void HouseAds::Tick() {
    const long frame = _world.FrameClock().FrameCount();
    std::vector<Pending> due;
    // Due loads are moved out before any handler runs, because a handler may call Load and grow
    // _pending during the loop. A load made in frame 10 is answered in frame 11 at the earliest.
    std::erase_if(_pending, [&](const Pending& load) {
        if (load.Frame >= frame) return false;
        due.push_back(load);
        return true;
    });
    for (const Pending& load : due) {
        const bool isFilled = _fillRate >= 1 || Engine::Rng().Value() < _fillRate;
        if (isFilled) {
            // Marked ready before the event, so a handler of OnLoaded can call Show at once. The
            // set holds one entry per format and unit, so two loads of the same unit allow one
            // show.
            _ready.insert({load.Format, load.AdUnitId});
            EventsOf(load.Format).OnLoaded(load.AdUnitId, InfoOf(load.Format, load.AdUnitId));
        } else {
            EventsOf(load.Format).OnLoadFailed(load.AdUnitId, {.Code = eAdErrorCode::NoFill, .Message = "no fill"});
        }
    }
    // Taken out first for the same reason: a call that uses Later again waits for another frame.
    std::vector<std::function<void()>> calls;
    std::erase_if(_later, [&](auto& later) {
        if (later.first >= frame) return false;
        calls.push_back(std::move(later.second));
        return true;
    });
    for (const auto& call : calls) call();
}

void HouseAds::Show(eAdFormat format, const std::string& adUnitId, const std::string& placement) {
    const AdInfo info = InfoOf(format, adUnitId, placement);
    // A refused show leaves _ready as it was, so an ad turned down because another is on screen
    // can be shown afterwards. Banners are refused here too; they go through ShowBanner.
    if (!IsReady(format, adUnitId) || _card || format == eAdFormat::Banner) {
        // Told on the next frame, as a network would be.
        const AdErrorInfo error{.Code = _card ? eAdErrorCode::DisplayFailed : eAdErrorCode::NotReady,
                                .Message = _card ? "another ad is on screen" : "no ad is loaded"};
        Later([this, format, adUnitId, error, info] { EventsOf(format).OnDisplayFailed(adUnitId, error, info); });
        return;
    }
    _ready.erase({format, adUnitId});
    const auto kind = format == eAdFormat::Rewarded ? HouseAdCard::Kind::Rewarded : HouseAdCard::Kind::Interstitial;
    Engine::Object& card = Engine::Instantiate(
        CardTemplate, {.SetUp = [&](Engine::Object& object) {
            object.Get<HouseAdCard>().SetUp(
                kind, _shownCards, [this, format, info](bool isRewardEarned) { Closed(format, info, isRewardEarned); });
        }});
    ++_shownCards;
    card.KeepAcrossLoads();
    // Set before the events below, so a handler that calls Show again is refused instead of
    // stacking a second card.
    _card = &card;
    _world.Suspend(card);
    EventsOf(format).OnDisplayed(adUnitId, info);
    EventsOf(format).OnRevenuePaid(adUnitId, info);
}

// Reached through HouseAdCard::Close. The card reference is cleared before the events, so a
// handler may show the next ready ad. A rewarded card closed after 1 of its 3 seconds raises just
// OnHidden.
void HouseAds::Closed(eAdFormat format, const AdInfo& info, bool isRewardEarned) {
    if (Engine::Object* card = _card.Get()) card->Destroy();
    _card = {};
    _world.Resume();
    // The game hears of the reward first and of the close after, with its time running again.
    if (format == eAdFormat::Rewarded && isRewardEarned) OnRewardReceived(info.AdUnitIdentifier, "reward", 1, info);
    EventsOf(format).OnHidden(info.AdUnitIdentifier, info);
}

HouseAdCard* HouseAds::Showing() const {
    Engine::Object* card = _card.Get();
    return card && !card->IsPendingDestruction() ? card->Find<HouseAdCard>() : nullptr;
}

void HouseAds::CloseShowing() {
    if (HouseAdCard* card = Showing()) card->Close();
}

void HouseAds::CreateBanner(const std::string& adUnitId, const std::string& placement) {
    // Calling this again for a unit keeps its colour and strip, but clears IsPaid, so the next
    // ShowBanner reports revenue once more.
    BannerUnit& banner = _banners[adUnitId];
    banner.Placement = placement;
    banner.IsPaid = false;
    Later([this, adUnitId] { Banner.OnLoaded(adUnitId, InfoOf(eAdFormat::Banner, adUnitId)); });
}

void HouseAds::SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) {
    // Only stored here; the strip takes the colour at the next ShowBanner. The entry is made if
    // needed, so this may come before CreateBanner.
    BannerUnit& banner = _banners[adUnitId];
    banner.Color[0] = r;
    banner.Color[1] = g;
    banner.Color[2] = b;
    banner.Color[3] = a;
}

void HouseAds::ShowBanner(const std::string& adUnitId) {
    if (adUnitId.empty()) return;
    BannerUnit& banner = _banners[adUnitId];
    banner.IsShown = true;
    if (!banner.Strip) {
        Engine::Object& strip = Engine::Instantiate(BannerTemplate);
        strip.KeepAcrossLoads();
        banner.Strip = &strip;
    }
    Engine::Object& strip = *banner.Strip;
    strip.SetActive(true);
    const Engine::Screen& screen = _world.Services().Resolve<Engine::Screen>();
    for (HouseBannerStrip* sizer : strip.FindAllInChildren<HouseBannerStrip>(Engine::Inactive::Include)) {
        // Points times density gives pixels: a phone at density 3 gets 50 * 3 = 150.
        sizer->HeightPixels =
            AdaptiveBannerHeight(static_cast<float>(screen.Width) / ScreenDensity()) * ScreenDensity();
        sizer->Density = ScreenDensity();
        sizer->Background = {banner.Color[0], banner.Color[1], banner.Color[2], banner.Color[3]};
    }
    // Paid once for each CreateBanner; hiding and showing the strip again reports nothing.
    if (!banner.IsPaid) {
        banner.IsPaid = true;
        const AdInfo info = InfoOf(eAdFormat::Banner, adUnitId, banner.Placement);
        Banner.OnRevenuePaid(adUnitId, info);
    }
}

void HouseAds::HideBanner(const std::string& adUnitId) {
    const auto found = _banners.find(adUnitId);
    if (found == _banners.end()) return;
    found->second.IsShown = false;
    if (Engine::Object* strip = found->second.Strip.Get()) strip->SetActive(false);
}

Engine::Object* HouseAds::BannerStrip() const {
    // With several units shown, the first by ad unit id is returned.
    for (const auto& [unit, banner] : _banners) {
        if (banner.IsShown && banner.Strip) return banner.Strip.Get();
    }
    return nullptr;
}

bool HouseAds::IsTablet() const {
    const Engine::Screen& screen = _world.Services().Resolve<Engine::Screen>();
    // Uses the shorter side in points: 1080 x 2340 at density 3 gives 360, a phone; 1600 x 2560 at
    // density 2 gives 800, a tablet.
    return std::min(screen.Width, screen.Height) / ScreenDensity() >= 600;
}

float HouseAds::AdaptiveBannerHeight(float) const { return IsTablet() ? 90.0f : 50.0f; }

float HouseAds::ScreenDensity() const {
    const Engine::Screen* screen = _world.Services().TryResolve<Engine::Screen>();
    // Falling back to 1 keeps callers from dividing by zero.
    return screen && screen->Density > 0 ? screen->Density : 1;
}

}  // namespace Halvoro
