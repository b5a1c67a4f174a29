/*
 * Checks remote values from default to delivery: an entry starts with its JSON default, takes a
 * delivered text only if it parses as the entry's type, and then reports the new value.
 * RemoteConfig gathers such entries under fixed keys and also finds them by their remote name. The
 * tests also pin the exact debug texts, so changing a format means changing the expectations here.
 */
#include "core/configs/RemoteConfig.h"

#include <gmock/gmock.h>

#include "ReadRecord.h"

namespace CodeBase {
namespace {

using Testing::ReadRecord;

std::shared_ptr<RemoveValueConfig> Entry(const std::string& json) { return ReadRecord<RemoveValueConfig>(json); }

TEST(RemoteConfigTest, AValueGivesItsDefaultUntilOneArrivesAndRefusesOtherTypes) {
    const auto entry = Entry(R"({"_remoteUID": "first_level", "_valueType": "Long", "DefaultLongValue": 5})");
    // The typed getter falls back to the default of 5, but ToString prints the delivered value,
    // which is still 0 at this point.
    EXPECT_EQ(entry->LongValue(), 5);
    EXPECT_EQ(entry->DebugActualValue(), "Value not set");
    EXPECT_EQ(entry->ToString(), "first_level = 0");
    EXPECT_EQ(std::get<std::int64_t>(entry->GetDefaultValue()), 5);
    // The try block is there to compare the message, which EXPECT_THROW does not do. ADD_FAILURE
    // is reached only if nothing was thrown.
    try {
        entry->BoolValue();
        ADD_FAILURE();
    } catch (const Engine::Error& error) {
        EXPECT_STREQ(error.what(), "This firebase config is of value - Long");
    }

    EXPECT_TRUE(entry->SetFromFirebaseConfig({"7"}));
    EXPECT_EQ(entry->LongValue(), 7);
    EXPECT_EQ(entry->DebugActualValue(), "7");
    EXPECT_EQ(entry->ToString(), "first_level = 7");
}

/// A delivered value that does not read as the entry's type leaves the entry as it was.
TEST(RemoteConfigTest, ADeliveredValueOfTheWrongTypeLeavesTheEntryAsItWas) {
    struct Case {
        const char* Type;
        const char* Text;
    };
    // The whole text has to fit the type: no fraction or empty text for a Long, nothing beyond 64
    // bits, and for a Double no nan and no value that overflows, such as 1e999.
    const Case cases[] = {{"Long", "7.5"}, {"Long", "seven"}, {"Long", ""},      {"Long", "99999999999999999999"},
                          {"Bool", "yes"}, {"Bool", "2"},     {"Double", "nan"}, {"Double", "1e999"},
                          {"Double", "x"}};
    for (const Case& test : cases) {
        // Each case gets a fresh entry, so "Value not set" afterwards proves that the refused text
        // left no trace.
        const auto entry = Entry(fmt::format(R"({{"_remoteUID": "k", "_valueType": "{}"}})", test.Type));
        EXPECT_FALSE(entry->SetFromFirebaseConfig({test.Text})) << test.Type << " " << test.Text;
        EXPECT_EQ(entry->DebugActualValue(), "Value not set") << test.Type << " " << test.Text;
    }
    const auto number = Entry(R"({"_remoteUID": "k", "_valueType": "Double", "DefaultDoubleValue": 1.5})");
    EXPECT_TRUE(number->SetFromFirebaseConfig({"0.25"}));
    // 0.25 is exact in binary, so plain equality is enough.
    EXPECT_EQ(number->DoubleValue(), 0.25);
    EXPECT_EQ(number->DebugActualValue(), "0.25");
    const auto flag = Entry(R"({"_remoteUID": "k", "_valueType": "Bool"})");
    EXPECT_TRUE(flag->SetFromFirebaseConfig({"true"}));
    EXPECT_EQ(flag->ToString(), "k = True");
}

TEST(RemoteConfigTest, RemoteKeysAreFoundExactlyAndTheFirstEntryOfAKeyWins) {
    const auto remote = ReadRecord<RemoteConfig>(R"({"_remoteValuesConfigs": {
        "_keys": ["PlusLengthFirstLevel", "PlusLengthShowEveryXLevels", "IntGraceLevel", "ShowIntIfFail",
                  "PlusLengthPopupEnabled", "RateUsScreenPopFirstAfterLevelX", "RateUsScreenPopEveryYLevels"],
        "_values": [{"_remoteUID": "a"}, {"_remoteUID": "a", "DefaultLongValue": 9}, {"_remoteUID": "b"},
                    {"_remoteUID": "c", "_valueType": "Bool"}, {"_remoteUID": "d", "_valueType": "Bool"},
                    {"_remoteUID": "e"}, {"_remoteUID": "f"}]}})");
    // Two entries share the name "a". Comparing addresses shows that the lookup returns the first
    // of them, the one stored under PlusLengthFirstLevel.
    EXPECT_EQ(remote->TryGetRemoteValueByRemoteUID("a"), &remote->GetRemoteValue(eRemoteValueID::PlusLengthFirstLevel));
    EXPECT_EQ(remote->TryGetRemoteValueByRemoteUID("A"), nullptr);
    EXPECT_FALSE(remote->IsRemoteValueExists("zz"));
    // The Try and Exists forms answer quietly for an unknown name, while the Get forms throw, also
    // for a key such as IntInStage that the record does not list.
    EXPECT_THROW(remote->GetRemoteValueByRemoteUID("zz"), Engine::Error);
    EXPECT_THROW(remote->GetRemoteValue(eRemoteValueID::IntInStage), Engine::Error);
    // The listing keeps the order of the record and does not merge duplicates. The second "a"
    // prints 0 despite its default of 9, because nothing has been delivered.
    EXPECT_THAT(remote->ToString(), testing::StartsWith("a = 0\na = 0\nb = 0\nc = False\n"));
}

TEST(RemoteConfigTest, ThePublishersOwnValuesReadAsOneLineEach) {
    EXPECT_EQ(RemoteConfig::GetHalvoConfigValuesDebugString({}),
              "int_sessions_grace = 0\nint_grace_time = 0\nint_grace_level = 0\ncooldown_between_INTs = 0\n"
              "cooldown_after_RVs = 0\nshow_int_if_fail = False\nint_in_stage = False\n");
    // Designated initialisers must follow the declaration order of the struct. Whole doubles print
    // without a decimal point, and bools as True or False.
    const RemoteConfigValues fetched{.int_sessions_grace = 2,
                                     .int_grace_time = 45.5,
                                     .int_grace_level = 3,
                                     .cooldown_between_INTs = 30,
                                     .cooldown_after_RVs = 0.25,
                                     .show_int_if_fail = true,
                                     .int_in_stage = false};
    EXPECT_EQ(RemoteConfig::GetHalvoConfigValuesDebugString(fetched),
              "int_sessions_grace = 2\nint_grace_time = 45.5\nint_grace_level = 3\ncooldown_between_INTs = 30\n"
              "cooldown_after_RVs = 0.25\nshow_int_if_fail = True\nint_in_stage = False\n");
}

}  // namespace
}  // namespace CodeBase
