/*
 * Hands the SDK's component classes to the engine's type registry in one pass, from startup and
 * analytics to consent screens, ads and banner padding. The header only forward-declares
 * ComponentTypes, so the includes here bring in the registry and the component classes, and
 * callers of the function need none of them.
 */
#include "sdk/SdkComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "sdk/adapters/HandleFirstLaunchAnalyticsEvent.h"
#include "sdk/adapters/NoADSBannerPadding.h"
#include "sdk/adapters/NotificationStarter.h"
#include "sdk/ads/AdvertisementManager.h"
#include "sdk/ads/ApplovinManager.h"
#include "sdk/analytics/FirebaseConfigFetcher.h"
#include "sdk/analytics/FirebaseManager.h"
#include "sdk/analytics/PlaytimeCalculator.h"
#include "sdk/analytics/ServiceManagers.h"
#include "sdk/cmp/CMP.h"
#include "sdk/cmp/CMPListener.h"
#include "sdk/cmp/RegionIdentifier.h"
#include "sdk/cmp/views/GDPRView.h"
#include "sdk/cmp/views/LearnMorePageController.h"
#include "sdk/cmp/views/LinkHandlerForRichText.h"
#include "sdk/cmp/views/PrivacySettingsView.h"
#include "sdk/cmp/views/TextExpander.h"
#include "sdk/cmp/views/ToogleController.h"
#include "sdk/services/houseads/HouseAdCard.h"
#include "sdk/startup/IntroAnimationController.h"
#include "sdk/startup/SDKStarter.h"

namespace Halvoro {

// The classes appear only as template arguments, so nothing is created here. To let content name a
// new SDK component, include its header above and add its type to this list. The registry is
// borrowed for the call and no reference to it is kept.
void RegisterSdkComponents(Engine::ComponentTypes& types) {
    types.Add<SDKStarter>();
    types.Add<HandleFirstLaunchAnalyticsEvent, NotificationStarter>();
    types.Add<FirebaseManager, PlaytimeCalculator, FacebookManager, GameAnalyticsManager, FirebaseConfigFetcher>();
    types.Add<IntroAnimationController>();
    types.Add<IntroEyeBlink>();
    types.Add<CMP>();
    types.Add<CMPListener>();
    types.Add<RegionIdentifier>();
    types.Add<GDPRView>();
    types.Add<PrivacySettingsView>();
    types.Add<ToogleController>();
    types.Add<TextExpander>();
    types.Add<PartnersInfoController>();
    types.Add<LearnMorePageController>();
    types.Add<LinkHandlerForRichText>();
    types.Add<AdvertisementManager>();
    types.Add<ApplovinManager>();
    types.Add<InternalBidding>();
    types.Add<HouseAdCard>();
    types.Add<HouseAdCloseButton>();
    types.Add<HouseBannerStrip>();
    types.Add<NoADSBannerPaddingActivator>();
    types.Add<NoADSBannerPaddingSizeUpdater>();
}

}  // namespace Halvoro
