/*
 * Checks the shipped SDK settings, the one-line text made from the rewarded video list, and the
 * defaults of a new consent record. Only the settings test runs in the world fixture; the other
 * two work on plain values.
 */
#include "sdk/HalvoSDK.h"

#include "sdk/HalvoSDKSettings.h"
#include "sdk/cmp/TCData.h"
#include "support/WorldTest.h"

namespace Halvoro {
namespace {

class HalvoSDKTest : public Testing::WorldTest {};

TEST_F(HalvoSDKTest, ShippedSettingsReachNoServerAndKeepTheConsentFlow) {
    const auto settings = HalvoSDKSettings::Load();
    EXPECT_TRUE(settings->remoteConfigAddress.empty());
    EXPECT_TRUE(settings->countryLookupAddress.empty());
    EXPECT_FALSE(settings->adjustConsentToken.empty());
    EXPECT_EQ(settings->monetizationSegmentation.size(), 1u);
}

TEST(HalvoSDKText, RewardedVideoListReadsAsOneLine) {
    EXPECT_EQ(HalvoSDK::StringLineFromList({}), "none");
    // Entries follow one another inside one pair of brackets with nothing between them, and the
    // three numbers are the calls, shows and completions in that order.
    EXPECT_EQ(HalvoSDK::StringLineFromList({{"Skin", 2, 1, 1}, {"Multiplier", 1, 0, 0}}),
              "[{rewardedVideoName: Skin, rewardedVideoCalled: 2, rewardedVideoShow: 1, rewardedVideoComplete: 1}"
              "{rewardedVideoName: Multiplier, rewardedVideoCalled: 1, rewardedVideoShow: 0, "
              "rewardedVideoComplete: 0}]");
}

TEST(TCDataDefaults, EveryPartnerHasElevenInterestsAndNothingIsConsented) {
    const TCData record;
    ASSERT_EQ(record.legitimateInterests.consents.size(), 20u);
    EXPECT_EQ(record.legitimateInterests.consents.front().vendorName, "Halvoro");
    for (const VendorLegitimateInterests& vendor : record.legitimateInterests.consents) {
        ASSERT_EQ(vendor.legitimateInterests.size(), 11u);
        // The last interest has a purposeID of -1, so code that walks the list must not use the id
        // as an index unchecked.
        EXPECT_EQ(vendor.legitimateInterests.back().purposeID, -1);
    }
    // This list is one shorter than the legitimate interests, 19 against 20, so the two cannot be
    // matched by position over their full length.
    EXPECT_EQ(record.vendors.consents.size(), 19u);
    EXPECT_FALSE(record.IsAlreadyAsked);
}

}  // namespace
}  // namespace Halvoro
