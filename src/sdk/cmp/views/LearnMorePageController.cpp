/*
 * Fills the dialogue's learn-more page and leads back from it. The dialogue picks a text with
 * TextOf and hands it to SetView together with the purpose and vendor for the switch, then slides
 * the page in. The back button asks the parent dialogue for the page it came from, so this class
 * keeps no navigation state.
 */
#include "sdk/cmp/views/LearnMorePageController.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Object.h"
#include "sdk/cmp/views/GDPRView.h"
#include "sdk/cmp/views/ToogleController.h"
#include "ui/buttons/AdvancedButton.h"

namespace Halvoro {

// Binds each key to its member, mostly the explanation texts that TextOf chooses from. A new text
// needs an entry here as well as a case there.
void LearnMorePageController::Describe(Engine::Fields<LearnMorePageController>& fields) {
    using L = LearnMorePageController;
    fields("storeAccessInformationOnADeviceText", &L::storeAccessInformationOnADeviceText)(
        "useLimitedDataToSelectAdvertisingText", &L::useLimitedDataToSelectAdvertisingText)(
        "createProfilesForPersonalizedAdvertisingText", &L::createProfilesForPersonalizedAdvertisingText)(
        "useProfilesToSelectPersonalizedAdvertisingText", &L::useProfilesToSelectPersonalizedAdvertisingText)(
        "createProfilesToPersonalizeContent", &L::createProfilesToPersonalizeContent)(
        "useProfilesToSelectPersonalizedContentText", &L::useProfilesToSelectPersonalizedContentText)(
        "measureAdvertisingPerformanceText", &L::measureAdvertisingPerformanceText)("measureContentPerformanceText",
                                                                                    &L::measureContentPerformanceText)(
        "understandAudiencesThroughStatisticsText", &L::understandAudiencesThroughStatisticsText)(
        "DevelopAndImproveServicesText", &L::DevelopAndImproveServicesText)("useLimitedDataToSelectContent",
                                                                            &L::useLimitedDataToSelectContent)(
        "ensureSecurityText", &L::ensureSecurityText)("deliverAndPresentAdvertising", &L::deliverAndPresentAdvertising)(
        "matchAndCombineOfflineDataSources", &L::matchAndCombineOfflineDataSources)("linkDifferentDevices",
                                                                                    &L::linkDifferentDevices)(
        "identifyDevicesBasedOnInformationTransmittedAutomatically",
        &L::identifyDevicesBasedOnInformationTransmittedAutomatically)("usePreciseGeolocationData",
                                                                       &L::usePreciseGeolocationData)(
        "activelyScanDeviceCharacteristicsForIdentification", &L::activelyScanDeviceCharacteristicsForIdentification)(
        "toogleController", &L::toogleController)("descriptionText", &L::descriptionText)("backButton", &L::backButton);
}

// Returns a reference to the controller's own string, not a copy, so it is valid only as long as
// the controller lives. The switch has no default, which lets a compiler warn when a new
// enumerator has no case.
const std::string& LearnMorePageController::TextOf(LearnMoreText text) const {
    switch (text) {
        case LearnMoreText::StoreAccess: return storeAccessInformationOnADeviceText;
        case LearnMoreText::UseLimitedData: return useLimitedDataToSelectAdvertisingText;
        case LearnMoreText::CreateProfiles: return createProfilesForPersonalizedAdvertisingText;
        case LearnMoreText::UseProfiles: return useProfilesToSelectPersonalizedAdvertisingText;
        case LearnMoreText::CreateProfilesContent: return createProfilesToPersonalizeContent;
        case LearnMoreText::UseProfilesContent: return useProfilesToSelectPersonalizedContentText;
        case LearnMoreText::MeasureAdvertising: return measureAdvertisingPerformanceText;
        case LearnMoreText::MeasureContent: return measureContentPerformanceText;
        case LearnMoreText::UnderstandAudiences: return understandAudiencesThroughStatisticsText;
        case LearnMoreText::DevelopAndImproveServices: return DevelopAndImproveServicesText;
        case LearnMoreText::UseLimitedDataContent: return useLimitedDataToSelectContent;
        case LearnMoreText::EnsureSecurity: return ensureSecurityText;
        case LearnMoreText::DeliverAds: return deliverAndPresentAdvertising;
        case LearnMoreText::MatchAndCombineData: return matchAndCombineOfflineDataSources;
        case LearnMoreText::LinkDifferentDevices: return linkDifferentDevices;
        case LearnMoreText::IdentifyDevices: return identifyDevicesBasedOnInformationTransmittedAutomatically;
        case LearnMoreText::UsePreciseGeolocationData: return usePreciseGeolocationData;
        case LearnMoreText::ActivelyScanDevice: return activelyScanDeviceCharacteristicsForIdentification;
    }
    // Reached only by a value that matches no case, such as an integer cast to the enum; the
    // function must still return a reference to a string that exists.
    return storeAccessInformationOnADeviceText;
}

void LearnMorePageController::WhenStarted() {
    // The member has the same name as the class, so the type has to be written as
    // Halvoro::GDPRView here. The search goes up through the parents, so the page must sit beneath
    // the dialogue; if none is found, the back button does nothing.
    GDPRView = Engine::Ref(Self().FindInParent<Halvoro::GDPRView>());
    if (backButton) {
        backButton->OnUp.Add(this, [this] {
            // The previous index is read at the press, not when the handler is added. After a
            // purpose link has moved the dialogue from page 3 to page 6 it is 3, so page 6 leaves
            // to the right and page 3 returns from the left. EnablePage then records 6 as the
            // previous page.
            if (GDPRView) GDPRView->EnablePage(6, GDPRView->PreviousPageIndex(), false);
        });
    }
}

void LearnMorePageController::SetView(const std::string& text, ToogleType toogleType, std::string vendorName,
                                      bool isLegitimateInterest) {
    if (toogleController) {
        // Set even when the switch is to be hidden, so that it does not keep the purpose of the
        // explanation shown before. This also comes before the parent is activated, so the switch
        // has its new type by the time it appears.
        toogleController->SetType(toogleType, std::move(vendorName), isLegitimateInterest);
        // The parent is switched rather than the toggle itself, so whatever else sits under that
        // parent appears and disappears with it. A toggle without a parent stays as it was.
        if (Engine::Object* parent = toogleController->Self().Parent()) parent->SetActive(isLegitimateInterest);
    }
    // Independent of the switch: a page without a toggle still shows its explanation, and one
    // without a text field still sets up its toggle.
    if (descriptionText) descriptionText->SetText(text);
}

}  // namespace Halvoro
