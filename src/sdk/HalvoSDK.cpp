#include "sdk/HalvoSDK.h"

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/services/OutsideServices.h"

namespace Halvoro {

void HalvoSDK::SendConsentEventToAdjust(const std::string& consent) {
    AttributionEvent event{.Token = HalvoSDKSettings::Load()->adjustConsentToken};
    event.AddCallbackParameter("consent", consent);
    OutsideServices::Of(Engine::World::Current()).Attribution->TrackEvent(event);
}

std::string HalvoSDK::StringLineFromList(const std::vector<RewardedVideoData>& list) {
    if (list.empty()) return "none";
    std::string line = "[";
    for (const RewardedVideoData& video : list) {
        line += fmt::format(
            "{{rewardedVideoName: {}, rewardedVideoCalled: {}, rewardedVideoShow: {}, rewardedVideoComplete: {}}}",
            video.rewardedVideoName, video.rewardedVideoCalled, video.rewardedVideoShow, video.rewardedVideoComplete);
    }
    return line + "]";
}

}  // namespace Halvoro
