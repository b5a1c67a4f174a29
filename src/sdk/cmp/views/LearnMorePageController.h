/*
 * Keeps eighteen explanatory texts on one page component and gives access to them by enumerator,
 * so other code can name a text without knowing its field. `TextOf` takes a `LearnMoreText` value
 * and hands back a string, while `SetView` takes the string itself. `SetView` also receives the
 * type, vendor name and legitimate-interest flag that a `ToogleController` works with.
 */
#pragma once

#include <string>

#include "engine/base/Enum.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Component.h"
#include "sdk/cmp/ToogleType.h"

namespace CodeBase {
class AdvancedButton;
}

namespace Halvoro {

class GDPRView;
class ToogleController;

/// Which of the learn-more page's descriptions a link shows.
enum class LearnMoreText {
    // These values stand in the same order as the text fields of the page below, from
    // `StoreAccess` to `ActivelyScanDevice`, so keep both lists in step when adding one.
    StoreAccess,
    UseLimitedData,
    CreateProfiles,
    UseProfiles,
    CreateProfilesContent,
    UseProfilesContent,
    MeasureAdvertising,
    MeasureContent,
    UnderstandAudiences,
    DevelopAndImproveServices,
    UseLimitedDataContent,
    EnsureSecurity,
    DeliverAds,
    MatchAndCombineData,
    LinkDifferentDevices,
    IdentifyDevices,
    UsePreciseGeolocationData,
    ActivelyScanDevice,
};

/// The dialogue's page that explains one purpose, with its switch when the purpose has one.
class LearnMorePageController final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LearnMorePageController>& fields);

    void SetView(const std::string& text, ToogleType toogleType, std::string vendorName, bool isLegitimateInterest);
    // Returns a reference, so a caller that needs the text beyond the page's life should copy it.
    const std::string& TextOf(LearnMoreText text) const;

private:
    void WhenStarted() override;

    std::string storeAccessInformationOnADeviceText;
    std::string useLimitedDataToSelectAdvertisingText;
    std::string createProfilesForPersonalizedAdvertisingText;
    std::string useProfilesToSelectPersonalizedAdvertisingText;
    std::string createProfilesToPersonalizeContent;
    std::string useProfilesToSelectPersonalizedContentText;
    std::string measureAdvertisingPerformanceText;
    std::string measureContentPerformanceText;
    std::string understandAudiencesThroughStatisticsText;
    std::string DevelopAndImproveServicesText;
    std::string useLimitedDataToSelectContent;
    std::string ensureSecurityText;
    std::string deliverAndPresentAdvertising;
    std::string matchAndCombineOfflineDataSources;
    std::string linkDifferentDevices;
    std::string identifyDevicesBasedOnInformationTransmittedAutomatically;
    std::string usePreciseGeolocationData;
    std::string activelyScanDeviceCharacteristicsForIdentification;
    Engine::Ref<ToogleController> toogleController;
    Engine::Ref<Engine::Label> descriptionText;
    Engine::Ref<CodeBase::AdvancedButton> backButton;
    // The member has the same name as its class, so the type must be written with its namespace
    // here.
    Engine::Ref<Halvoro::GDPRView> GDPRView;
};

}  // namespace Halvoro
