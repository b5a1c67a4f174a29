/*
 * Checks the consent record in each form it takes: the consent string decoded bit by bit, the JSON
 * file in the data folder and the key-value entries in the store. The string test reads fields
 * strictly in sequence, so every field has to be consumed even when its value doesn't matter. The
 * file tests save or write a file and load it into the static record, which the fixture resets
 * before each test. The last two tests change single consents and check that nothing else moves
 * with them.
 */
#include <fstream>

#include "ConsentFixture.h"
#include "sdk/cmp/CMP.h"
#include "sdk/cmp/SavingSystem.h"
#include "sdk/cmp/TCData.h"
#include "sdk/cmp/ToogleType.h"

namespace Halvoro {
namespace {

/// The bits of a consent string's core segment, read from its web-safe base64.
class Bits {
public:
    // Turns each character into six bits, highest first, and stops at the first dot or at the end
    // if there is none. For example, C is at position 2 and gives 000010.
    explicit Bits(const std::string& text) {
        const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        for (const char c : text.substr(0, text.find('.'))) {
            const std::size_t value = alphabet.find(c);
            // A character outside the alphabet fails the expectation but still adds six bits, so
            // the later fields keep their places.
            EXPECT_NE(value, std::string::npos) << c;
            for (int bit = 5; bit >= 0; --bit) _bits.push_back((value >> bit) & 1);
        }
    }

    // Reads the next bits as one unsigned number, highest bit first, and moves past them: 000010
    // gives 2. Reading past the end throws, through at().
    long Read(int count) {
        long value = 0;
        for (int i = 0; i < count; ++i) value = value * 2 + _bits.at(_at++);
        return value;
    }
    // Two letters of six bits each, counted from A as 0, so 4 and 13 give EN.
    std::string Letters() {
        std::string letters;
        for (int i = 0; i < 2; ++i) letters += static_cast<char>('A' + Read(6));
        return letters;
    }
    std::size_t Left() const { return _bits.size() - _at; }

private:
    std::vector<int> _bits;
    std::size_t _at = 0;
};

TEST(ConsentString, DefaultIsAVersionTwoCoreStringOfOurPlatformThatClaimsNoConsent) {
    const TCData record;
    // The length is asserted first, as decoding a cut-off string would only give confusing
    // failures further on.
    ASSERT_EQ(record.tcString.size(), 240u);
    Bits bits(record.tcString);
    EXPECT_EQ(bits.Read(6), 2);          // version
    const long created = bits.Read(36);  // deciseconds since 1970
    EXPECT_EQ(bits.Read(36), created);   // last updated
    // In tenths of a second this bound is 1.7 billion seconds. A time written in whole seconds by
    // mistake would be ten times too small and fail.
    EXPECT_GT(created, 17'000'000'000);
    EXPECT_EQ(bits.Read(12), record.cmpId);
    EXPECT_EQ(bits.Read(12), record.cmpVersion);
    // Skipped fields are still read, to move to the next one.
    bits.Read(6);  // consent screen
    EXPECT_EQ(bits.Letters(), "EN");
    bits.Read(12);  // vendor list version
    EXPECT_EQ(bits.Read(6), record.tcfPolicyVersion);
    EXPECT_EQ(bits.Read(1), 1);  // service-specific
    bits.Read(1);
    EXPECT_EQ(bits.Read(12), 0);  // special features
    EXPECT_EQ(bits.Read(24), 0);  // purpose consents
    EXPECT_EQ(bits.Read(24), 0);  // purpose legitimate interests
    bits.Read(1);
    EXPECT_EQ(bits.Letters(), record.publisherCC);
    for (int section = 0; section < 2; ++section) {  // vendor consents, then legitimate interests
        // The highest vendor id is also the length in bits of the field that follows the flag. A
        // flag of 1 would mean a list of ranges with another layout, so the test stops there
        // instead of misreading the rest.
        const long maxVendor = bits.Read(16);
        ASSERT_EQ(bits.Read(1), 0) << "a bit field";
        // However long the field is, the result is 0 only if every vendor's bit is 0.
        EXPECT_EQ(bits.Read(static_cast<int>(maxVendor)), 0);
    }
    EXPECT_EQ(bits.Read(12), 0);  // publisher restrictions
    // A character carries six bits, so fewer than six left over can only be padding: the whole
    // segment has been accounted for.
    EXPECT_LT(bits.Left(), 6u);
}

class ConsentRecordTest : public Testing::ConsentTest {
protected:
    // A file that can't be opened reads as an empty text, so a missing record fails the searches
    // that expect content.
    std::string FileText() {
        std::ifstream file(RecordPath());
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call loads it.
    void WriteFile(const std::string& text) { std::ofstream(RecordPath()) << text; }
};

TEST_F(ConsentRecordTest, FileHoldsTheRecordAsIndentedJsonInOrderWithMapsKeyedById) {
    // The index is a position in the list, not a vendor id: the second entry is vendor 755, which
    // the text below shows as the only true one of the pair.
    CMP::TCData.vendors.consents[1].second = true;
    CMP::SaveTCData();
    const std::string text = FileText();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(text.rfind("{\n  \"tcString\": \"CQ", 0), 0u) << text.substr(0, 40);
    // Members without a value are written as null rather than left out.
    EXPECT_NE(text.find("\"eventStatus\": null,\n  \"cmpStatus\": null,"), std::string::npos);
    EXPECT_NE(text.find("\"purposes\": {\n    \"consents\": {\n      \"2\": false,\n      \"3\": false,"),
              std::string::npos);
    EXPECT_NE(text.find("\"597\": false,\n      \"755\": true,"), std::string::npos);
    EXPECT_NE(text.find("\"vendorName\": \"Halvoro\",\n        \"legitimateInterests\": [\n          {\n"
                        "            \"legitimateInterestName\": \"UseLimitedDataToSelectAds\",\n"
                        "            \"purposeID\": 2,\n            \"isConsented\": false"),
              std::string::npos);
    EXPECT_LT(text.find("\"consentAll\""), text.find("\"purposes\""));
    EXPECT_LT(text.find("\"legitimateInterests\": {"), text.find("\"IsAlreadyAsked\": false"));

    // Clearing the static record first makes sure that the consent found afterwards came from the
    // file.
    CMP::TCData = {};
    CMP::LoadTCData();
    EXPECT_TRUE(CMP::GetConsentStatus(CMP::TCData.vendors.consents, ConsentIDs::Google));
    EXPECT_EQ(CMP::TCData.eventStatus, "tcloaded");
    // Only the beginning is compared, because loading has changed eventStatus from null to
    // tcloaded.
    EXPECT_EQ(ToJson(CMP::TCData).substr(0, 300), text.substr(0, 300));
}

TEST_F(ConsentRecordTest, AnOlderFileKeepsExactlyItsOwnVendorsAndMembersItLacksKeepTheirDefaults) {
    WriteFile(R"({"vendors": {"consents": {"755": true, "89": false}}, "IsAlreadyAsked": true})");
    CMP::LoadTCData();
    // The file's map replaces the default vendor list instead of being merged into it, and keeps
    // the file's order: 755 stays ahead of 89.
    EXPECT_EQ(CMP::TCData.vendors.consents, (std::vector<std::pair<int, bool>>{{755, true}, {89, false}}));
    EXPECT_TRUE(CMP::TCData.IsAlreadyAsked);
    // The file has no purposes and no consent string, so both stay as a new record has them.
    EXPECT_EQ(CMP::TCData.purposes.consents.size(), 9u);
    EXPECT_EQ(CMP::TCData.tcString, TCData().tcString);
}

TEST_F(ConsentRecordTest, AFileThatCannotBeReadIsSetAsideAndThePlayerIsAskedAgain) {
    // In turn: JSON cut short, an array instead of an object, text where a boolean belongs, and a
    // vendor key that isn't a number. The last also says the player was asked, which must not be
    // taken over from a rejected file.
    for (const char* text : {"{\"IsAlreadyAsked\": tru", "[1, 2]", "{\"IsAlreadyAsked\": \"yes\"}",
                             "{\"vendors\": {\"consents\": {\"Google\": true}}, \"IsAlreadyAsked\": true}"}) {
        // The file is written anew for each case because the load before it moved the bad one
        // away.
        WriteFile(text);
        CMP::LoadTCData();
        EXPECT_FALSE(CMP::TCData.IsAlreadyAsked) << text;
        EXPECT_FALSE(std::filesystem::exists(RecordPath())) << text;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Halvoro.CMP.TCData.unreadable"));
    // The fourth bad file gets a number of its own, so copies set aside earlier aren't
    // overwritten.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Halvoro.CMP.TCData.unreadable-4"));
    // After the failed loads a normal save must be able to create the record again.
    CMP::SaveTCData();
    EXPECT_TRUE(std::filesystem::exists(RecordPath()));
}

TEST_F(ConsentRecordTest, KeyValueEntriesPublishTheRecord) {
    CMP::UpdateConsents();
    EXPECT_EQ(Entry("IABConsent_CMPPresent"), "true");
    EXPECT_EQ(Entry("IABConsent_ConsentString"), TCData().tcString);
    EXPECT_EQ(Entry("IABConsent_ParsedPurposeConsents"), "2 0,3 0,4 0,5 0,6 0,7 0,8 0,9 0,10 0,");
    // Entries follow the record's order and not the size of the ids, as 89 comes after 1301. The
    // first four entries take up exactly 24 characters.
    EXPECT_EQ(Entry("IABConsent_ParsedVendorConsents").substr(0, 24), "597 0,755 0,1301 0,89 0,");
    EXPECT_EQ(Entry("IABConsent_SubjectToGDPR"), "1");
    EXPECT_EQ(Entry("UseNonStandardStacks"), "1");

    // The purpose is found by its id, so 3 changes the second entry of the published text.
    CMP::ChangeConsentStatus(CMP::TCData.purposes.consents, 3, true);
    CMP::ChangeConsentStatus(CMP::TCData.purposes.consents, 1, true);  // no such purpose: only saved
    CMP::UpdateConsents();
    EXPECT_EQ(Entry("IABConsent_ParsedPurposeConsents"), "2 0,3 1,4 0,5 0,6 0,7 0,8 0,9 0,10 0,");
    // The change is in the file although the test never calls SaveTCData itself.
    EXPECT_NE(FileText().find("\"3\": true"), std::string::npos);
}

TEST_F(ConsentRecordTest, LegitimateInterestsChangeByTypeAndPartnerOnly) {
    // An interest is picked out by type and partner together. The checks below show that the same
    // type for another partner, and another type for the same partner, both stay off.
    CMP::ChangeLegitimateInterestStatus(ToogleType::MeasureContentPerfomance, "Halvoro", true);
    EXPECT_TRUE(CMP::GetLegitimateInterestStatus(ToogleType::MeasureContentPerfomance, "Halvoro"));
    EXPECT_FALSE(CMP::GetLegitimateInterestStatus(ToogleType::MeasureContentPerfomance, "Adjust"));
    EXPECT_FALSE(CMP::GetLegitimateInterestStatus(ToogleType::DevelopAndImproveServices, "Halvoro"));
    // The record holds no interest in storing information on the device.
    CMP::ChangeLegitimateInterestStatus(ToogleType::StoreAndAccessInformation, "Halvoro", true);
    // Switching on an interest the record doesn't hold adds nothing, so asking for it afterwards
    // still gives false.
    EXPECT_FALSE(CMP::GetLegitimateInterestStatus(ToogleType::StoreAndAccessInformation, "Halvoro"));
}

}  // namespace
}  // namespace Halvoro
