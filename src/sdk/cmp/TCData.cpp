#include "sdk/cmp/TCData.h"

#include <array>
#include <string_view>

namespace Halvoro {
namespace {

struct Interest {
    std::string_view Name;
    int PurposeId;
};

constexpr std::array<Interest, 11> Interests{{
    {"UseLimitedDataToSelectAds", 2},
    {"CreateProfilesForPersonalizedAds", 3},
    {"UseProfilesToSelectPersonalizedAds", 4},
    {"CreateProfilesToPersonalizeContent", 5},
    {"UseProfilesToSelectPersonalizedContent", 6},
    {"MeasureAdvertisingPerfomance", 7},
    {"MeasureContentPerfomance", 8},
    {"UnderstandAudiencesThroughStatistics", 9},
    {"DevelopAndImproveServices", 10},
    {"UseLimitedDataToSelectContent", 11},
    {"VendorLegitimateInterest", -1},
}};

constexpr std::array<std::string_view, 20> Partners{
    "Halvoro", "Adjust",     "Firebase",       "Applovin", "Meta",       "Mintegral",  "Amazon",
    "Unity",   "Ironsource", "DigitalTurbine", "Liftoff",  "Bidmachine", "Chartboost", "Pangle",
    "Inmobi",  "Smaato",     "StartIO",        "Tappex",   "Adcolony",   "Verve"};

/// Our consent platform's id, and the country of the publisher.
constexpr int OwnCmpId = 377;
constexpr const char* PublisherCountry = "GB";

/// A version 2 consent string made on 2025-01-01 by platform 377, in English, for vendor list 80 and policy 4,
/// service-specific, publisher country GB, with no purpose, vendor or legitimate interest consented.
constexpr const char* DefaultConsentString =
    "CQKjTcAQKjTcAF5ABBENBQEgAAAAAAAAAAwIEngAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAABJwAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAA";

}  // namespace

VendorLegitimateInterests::VendorLegitimateInterests(std::string name) : vendorName(std::move(name)) {
    for (const Interest& interest : Interests) {
        legitimateInterests.push_back({std::string(interest.Name), interest.PurposeId, false});
    }
}

LegitimateInterests::LegitimateInterests() {
    for (std::string_view partner : Partners) consents.emplace_back(std::string(partner));
}

TCData::TCData() : tcString(DefaultConsentString), cmpId(OwnCmpId), publisherCC(PublisherCountry) {}

}  // namespace Halvoro
