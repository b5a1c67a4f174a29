#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Halvoro {

/// Consents by purpose or vendor id, in the order the file keeps them.
struct Purpose {
    std::vector<std::pair<int, bool>> consents{{2, false}, {3, false}, {4, false}, {5, false}, {6, false},
                                               {7, false}, {8, false}, {9, false}, {10, false}};
};

struct Vendor {
    std::vector<std::pair<int, bool>> consents{{597, false},  {755, false},  {1301, false}, {89, false},  {793, false},
                                               {1697, false}, {2878, false}, {262, false},  {667, false}, {736, false},
                                               {2898, false}, {986, false},  {333, false},  {82, false},  {458, false},
                                               {512, false},  {628, false},  {1216, false}, {867, false}};
};

struct LegitimateInterestModel {
    std::string legitimateInterestName;
    int purposeID = 0;
    bool isConsented = false;
};

struct VendorLegitimateInterests {
    explicit VendorLegitimateInterests(std::string name = {});

    std::string vendorName;
    std::vector<LegitimateInterestModel> legitimateInterests;  ///< The eleven interests, none consented.
};

struct LegitimateInterests {
    LegitimateInterests();

    std::vector<VendorLegitimateInterests> consents;  ///< One entry for each partner, in a fixed order.
};

/// The player's consent record, as it is stored; see `CMP` for the file.
struct TCData {
    std::string tcString;  ///< A version 2 consent string that claims no consent.
    std::string acString = "1~1.35.41.101";
    int tcfPolicyVersion = 4;
    int cmpId;
    int cmpVersion = 1;
    bool gdprApplies = false;
    std::optional<std::string> eventStatus;  ///< "tcloaded", "cmpuishown" or "useractioncomplete".
    std::optional<std::string> cmpStatus;
    int listenerId = 0;
    bool isServiceSpecific = true;
    bool useNonStandardTexts = false;
    std::string publisherCC;
    bool purposeOneTreatment = false;
    bool consentAll = false;
    Purpose purposes;
    Vendor vendors;
    LegitimateInterests legitimateInterests;
    bool IsAlreadyAsked = false;  ///< The player has finished the dialogue.

    TCData();
};

/// Vendor and purpose ids of the consent record.
namespace ConsentIDs {
inline constexpr int Adjust = 597, Google = 755, Applovin = 1301, Facebook = 89, Amazon = 793, Unity = 1697,
                     IronSource = 2878, DigitalTurbine = 262, Liftoff = 667, Mintegral = 867, Bidmachine = 736,
                     Chartboost = 2898, Pangle = 986, Inmobi = 333, Smaato = 82, Adcolony = 458, Verve = 512,
                     Tappex = 628, StartIO = 1216;
inline constexpr int StoreAndAccessInformation = 1, UseLimitedDataToSelectAds = 2, CreateProfilesForPersonalizedAds = 3,
                     UseProfilesToSelectPersonalizedAds = 4, CreateProfilesToPersonalizeContent = 5,
                     UseProfilesToSelectPersonalizedContent = 6, MeasureAdvertisingPerformance = 7,
                     MeasureContentPerformance = 8, UnderstandAudiencesThroughStatistics = 9,
                     DevelopAndImproveServices = 10, UseLimitedDataToSelectContent = 11, MatchAndCombineData = 1;
}  // namespace ConsentIDs

}  // namespace Halvoro
