/*
 * Gives the ad tests a world in which the SDK's ads run over the house ads, along with helpers to
 * start them and to close a card the way a player would. The constructor clears what the SDK keeps
 * in statics, and StartAds then puts the services in place before it creates the ads object. The
 * raw pointers kept for the tests are null until StartAds has run.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/CanvasRect.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Template.h"
#include "sdk/SdkComponents.h"
#include "sdk/ads/AdvertisementManager.h"
#include "sdk/analytics/FirebaseManager.h"
#include "sdk/analytics/PlaytimeCalculator.h"
#include "sdk/analytics/RemoteConfigValues.h"
#include "sdk/cmp/CMP.h"
#include "sdk/services/OutsideServices.h"
#include "sdk/services/houseads/HouseAdCard.h"
#include "sdk/services/houseads/HouseAds.h"
#include "sdk/services/houseads/NoBid.h"
#include "support/WorldTest.h"

namespace Testing {

/// Keeps the names of the analytics events.
class EventNames final : public Halvoro::IAnalytics {
public:
    void LogEvent(const std::string& name, const std::vector<Halvoro::EventParameter>&) override {
        Names.push_back(name);
    }
    std::vector<std::string> Names;
};

/// The SDK's ads facade with its instances, over the house ads, in a world of its own.
class AdsTest : public WorldTest {
protected:
    AdsTest() {
        // Statics outlive a test, so without these resets a test would see the slots, remote
        // values and consent of the one before it.
        Halvoro::AdvertisementManager::ResetStatics();
        Halvoro::FirebaseManagerReset::Reset();
        Halvoro::RemoteConfigValues = {};
        Halvoro::CMP::eventHandler.Clear();
        Halvoro::CMP::TCData = {};
        Halvoro::PlaytimeCalculator::isOnFocusFromAds = false;
        Halvoro::RegisterSdkComponents(world.Types());
    }

    /// Starts the ads and lets the first loads fill.
    void StartAds(float fillRate = 1) {
        auto& services = world.AddSystem<Halvoro::OutsideServices>();
        services.Mediation = std::make_unique<Halvoro::HouseAds>(world, fillRate);
        services.PreBid = std::make_unique<Halvoro::NoBid>(world);
        auto analytics = std::make_unique<EventNames>();
        // Taken before the move, after which the services own the object. The pointer holds as
        // long as they keep it.
        events = analytics.get();
        services.Analytics = std::move(analytics);
        houseAds = static_cast<Halvoro::HouseAds*>(services.Mediation.get());
        Engine::Instantiate("sdk/Ads");
        Step(3);
    }

    /// Closes the card on screen by its close button.
    void TapClose() {
        // A failed assertion in a helper returns from the helper alone, so the calling test goes
        // on to its own checks.
        ASSERT_NE(houseAds->Showing(), nullptr);
        Engine::Object* close = houseAds->Showing()->Self().FindObject("AdClose");
        ASSERT_TRUE(close && close->IsActive()) << "the close button is not showing";
        const Engine::Vec2 middle = close->Get<Engine::CanvasRect>().ScreenRect().Center();
        auto& pointers = world.Services().Resolve<Engine::Pointers>();
        // The press and the release are fed in separate frames at the same point, so the button
        // sees a full tap.
        pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Down, .Position = middle});
        Step();
        pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Up, .Position = middle});
        Step();
    }

    Halvoro::HouseAds* houseAds = nullptr;
    EventNames* events = nullptr;
};

}  // namespace Testing
