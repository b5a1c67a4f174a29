/*
 * Closes the ad that the house ads are showing; without outside services, under another mediation
 * or with nothing showing, it just returns false.
 */
#include "Ads.h"

#include "engine/scene/World.h"
#include "sdk/services/OutsideServices.h"
#include "sdk/services/houseads/HouseAds.h"

namespace Play {

bool CloseAnyAd(Engine::World& world) {
    auto* services = world.Services().TryResolve<Halvoro::OutsideServices>();
    auto* houseAds = services ? dynamic_cast<Halvoro::HouseAds*>(services->Mediation.get()) : nullptr;
    if (!houseAds || !houseAds->Showing()) return false;
    houseAds->CloseShowing();
    return true;
}

}  // namespace Play
