/*
 * Checks that records survive the trip to JSON or bytes and back, and that a dictionary does so as
 * two parallel lists. Good input is compared with exact text or with the original; damaged input
 * has to throw. The dictionary tests also call its hooks directly, since the key and value lists
 * it is stored as are rebuilt before writing and read into pairs after loading.
 */
#include <gmock/gmock.h>

#include "common/Currency.h"
#include "common/serialization/SerializableDictionary.h"
#include "common/serialization/SerializationExtensions.h"

namespace {

using namespace CodeBase;
using namespace CodeBase::SerializationExtensions;
using testing::ElementsAre;
using testing::HasSubstr;

// The order of the fields in Describe is the order in the JSON, which the exact text below depends
// on.
struct Progress {
    static void Describe(Engine::Fields<Progress>& fields) {
        fields("Level", &Progress::Level)("Name", &Progress::Name)("IsMuted", &Progress::IsMuted)("Rewards",
                                                                                                  &Progress::Rewards);
    }

    int Level = 1;
    std::string Name;
    bool IsMuted = false;
    std::vector<CurrencyRewardPair> Rewards;
};

TEST(SerializationTest, RecordsGoToCompactJsonAndBack) {
    const Progress progress{7, "", true, {{eCurrency::Gems, 30}}};
    const std::string json = ToJson(progress);
    // Nothing is left out, not even the empty name, and the currency is written as its number.
    EXPECT_EQ(json, R"({"Level":7,"Name":"","IsMuted":true,"Rewards":[{"Currency":1,"Reward":30}]})");

    // Fields may come in any order, and an unknown one is skipped together with its nested object.
    const auto read = FromJson<Progress>(R"({"Rewards":[],"Unknown":{"a":1},"Level":9})");
    EXPECT_EQ(read.Level, 9);
    EXPECT_TRUE(read.Rewards.empty());

    const Progress fallback{3, "default", false, {}};
    // Empty text and a JSON null both yield the fallback, while valid text overrides it.
    EXPECT_EQ(FromJson("", fallback).Name, "default");
    EXPECT_EQ(FromJson("null", fallback).Name, "default");
    EXPECT_EQ(FromJson(json, fallback).Level, 7);
    // Without a fallback, text that breaks off is an error.
    EXPECT_THROW(FromJson<Progress>("{\"Level\":"), Engine::DataError);
}

TEST(SerializationTest, BytesReadBackOnlyWhenWhole) {
    const Progress progress{4, "stilts", false, {{eCurrency::Stars, 2}}};
    const std::vector<std::uint8_t> bytes = ToByteArray(progress);
    // Progress has no equality operator, so the two are compared by their JSON.
    EXPECT_EQ(ToJson(ToObject<Progress>(bytes)), ToJson(progress));

    std::vector<std::uint8_t> cut = bytes;
    cut.pop_back();
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back('}');
    std::vector<std::uint8_t> claimsMore = bytes;
    claimsMore[7] = 0xFF;
    std::vector<std::uint8_t> otherTag = bytes;
    otherTag[0] = 'X';
    // Every spoiled copy must be refused: one byte short, one byte extra, an altered byte 7, an
    // altered first byte, and inputs of two and zero bytes.
    for (const auto& bad :
         {cut, longer, claimsMore, otherTag, std::vector<std::uint8_t>{'L', 'S'}, std::vector<std::uint8_t>{}}) {
        EXPECT_THROW(ToObject<Progress>(bad), Engine::DataError);
    }
}

using Names = SerializableDictionary<eCurrency, std::string>;

TEST(SerializableDictionaryTest, IsStoredAsParallelListsInTheOrderOfAdding) {
    Names names;
    names.Add(eCurrency::Stars, "star");
    names.Add(eCurrency::Gold, "gold");
    names.Add(eCurrency::Gems, "gem");
    const std::string json = Engine::WriteJson(names);
    // Stars, Gold and Gems are 3, 0 and 1, so this is the order of adding and not a sorted one.
    EXPECT_EQ(json, R"({"_keys":[3,0,1],"_values":["star","gold","gem"]})");

    const auto read = Engine::JsonReader::Parse(json, "test").As<Names>();
    EXPECT_EQ(read.Count(), 3);
    EXPECT_EQ(read[eCurrency::Gold], "gold");
    // Looking up a missing key this way gives null and does not throw.
    EXPECT_EQ(read.TryGetValue(eCurrency::Diamonds), nullptr);
    std::vector<eCurrency> order;
    for (const auto& [key, value] : read) order.push_back(key);
    EXPECT_THAT(order, ElementsAre(eCurrency::Stars, eCurrency::Gold, eCurrency::Gems));

    // Calling the hook again must rebuild the lists: appending would leave six keys.
    names.OnBeforeSerialize();
    EXPECT_THAT(names._keys, ElementsAre(eCurrency::Stars, eCurrency::Gold, eCurrency::Gems));

    EXPECT_EQ(Engine::WriteJson(Names{}), R"({"_keys":[],"_values":[]})");
    EXPECT_EQ(Engine::JsonReader::Parse(R"({"_keys":[],"_values":[]})", "test").As<Names>().Count(), 0);
}

TEST(SerializableDictionaryTest, MismatchedListsLoadNothing) {
    try {
        Engine::JsonReader::Parse(R"({"ids": {"_keys":["Gold","Gems","Stars"],"_values":["a","b"]}})", "Ads.config")
            .As<std::map<std::string, Names>>();
        // Reached when no error is thrown. The try block is there because the message itself is
        // examined.
        FAIL() << "Loaded";
    } catch (const Engine::DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Ads.config"));
        // The keys are given by name here, and the count of 3 shows that names are read as well as
        // numbers.
        EXPECT_THAT(error.what(), HasSubstr("There are 3 keys and 2 values after deserialization. Make sure that both "
                                            "key and value types are serializable."));
    }

    Names repeated;
    repeated._keys = {eCurrency::Gold, eCurrency::Gems, eCurrency::Gold};
    repeated._values = {"a", "b", "c"};
    // Gold and Gems are added before the second Gold throws, so two pairs remain.
    EXPECT_THROW(repeated.OnAfterDeserialize(), Engine::Error);
    EXPECT_EQ(repeated.Count(), 2) << "The pairs before the repeated key stay";

    // Leaves three keys against one value. The mismatch throws as well, but this time the two
    // earlier pairs are gone.
    repeated._values.pop_back();
    repeated._values.pop_back();
    EXPECT_THROW(repeated.OnAfterDeserialize(), Engine::Error);
    EXPECT_EQ(repeated.Count(), 0);
}

}  // namespace
