/*
 * Checks small shared helpers: conversions between enums, bit operations, shader property numbers,
 * access to record fields by name, a component read from content and waiting for a task. The plain
 * tests need no world; the last two use one, to spawn an object and to let time pass.
 */
#include <gmock/gmock.h>

#include "common/AsyncExtensions.h"
#include "common/CommonComponents.h"
#include "common/CurrencyExtensions.h"
#include "common/CurrencyType.h"
#include "common/FlagsExtensions.h"
#include "common/ReflectionExtensions.h"
#include "common/ShaderIDs.h"
#include "common/ShopTab.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;

TEST(SharedTypesTest, CurrenciesAndRewardIconsConvertBothWays) {
    const std::pair<eCurrency, eUIFlyingItems> pairs[] = {
        {eCurrency::Gold, eUIFlyingItems::GoldRewardFly},
        {eCurrency::Gems, eUIFlyingItems::GemsRewardFly},
        {eCurrency::Diamonds, eUIFlyingItems::DiamondsRewardFly},
        {eCurrency::Stars, eUIFlyingItems::StarFly},
    };
    for (const auto& [currency, icon] : pairs) {
        EXPECT_EQ(CurrencyExtensions::ToUIRewardFlyingItem(currency), icon);
        EXPECT_EQ(CurrencyExtensions::ToCurrency(icon), currency);
    }
    EXPECT_EQ(CurrencyExtensions::ToUIRewardFlyingItem(eCurrency::None), eUIFlyingItems::None);
    // A value outside the enum converts to None instead of failing.
    EXPECT_EQ(CurrencyExtensions::ToUIRewardFlyingItem(static_cast<eCurrency>(9)), eUIFlyingItems::None);
    // Icons without a currency of their own give None, so the conversion back is not a full
    // inverse.
    for (const auto icon : {eUIFlyingItems::None, eUIFlyingItems::GemPicked, eUIFlyingItems::DiamondPicked,
                            static_cast<eUIFlyingItems>(7)}) {
        EXPECT_EQ(CurrencyExtensions::ToCurrency(icon), eCurrency::None);
    }
}

TEST(SharedTypesTest, FlagsTestEveryBit) {
    using namespace FlagsExtensions;
    // 2 shares one bit with 3 but lacks the other, and a partial match does not count. An empty
    // flag, as in 0 and 0 below, is always contained.
    EXPECT_FALSE(HasFlagSimple(2, 3));
    EXPECT_TRUE(HasFlagSimple(3, 2));
    EXPECT_TRUE(HasFlagSimple(0, 0));
    EXPECT_TRUE(HasFlags(7, {1, 6}));
    EXPECT_FALSE(HasFlags(5, {1, 2}));
    int state = 1;
    // The int form changes its argument in place, here 1 to 5 and then to 4. The enum form further
    // down returns the result and leaves its argument alone.
    AddFlag(state, 4);
    RemoveFlag(state, 1);
    EXPECT_EQ(state, 4);

    enum class Options { None = 0, NoDropEvent = 1, NoCountEvent = 2 };
    const Options both = AddFlag(Options::NoDropEvent, Options::NoCountEvent);
    EXPECT_TRUE(HasFlags(both, {Options::NoDropEvent, Options::NoCountEvent}));
    EXPECT_FALSE(HasFlag(RemoveFlag(both, Options::NoDropEvent), Options::NoDropEvent));

    // Positions count from 1: 4 is binary 100, so its third bit is set and its second is not.
    EXPECT_EQ(GetBit(4, 3), 1);
    EXPECT_EQ(GetBit(4, 2), 0);
    // Position 33 shifts by 32, which wraps to 0 and reads the lowest bit.
    EXPECT_EQ(GetBit(1, 33), 1) << "The shift wraps at 32";
    // The sign bit is read as 1, not as -1.
    EXPECT_EQ(GetBit(-1, 32), 1);
    EXPECT_EQ(SetBit(0, 1, 1), 1);
    // The arguments are value, bit and position: clearing the second bit of 111 leaves 101, which
    // is 5.
    EXPECT_EQ(SetBit(7, 0, 2), 5);
    EXPECT_EQ(SetBit(0, 1, 32), std::numeric_limits<int>::min());
}

TEST(SharedTypesTest, ShopTabsNameOneItem) {
    EXPECT_EQ(eShopTabExtensions::ToOneItemName(eShopTab::Characters), "CHARACTER");
    EXPECT_EQ(eShopTabExtensions::ToOneItemName(eShopTab::Stilts), "STILTS");
    EXPECT_EQ(eShopTabExtensions::ToOneItemName(static_cast<eShopTab>(5)), "");
}

TEST(SharedTypesTest, AShaderPropertyHasOneNumber) {
    EXPECT_EQ(ShaderIDs::Color(), ShaderIDs::Color());
    EXPECT_EQ(ShaderIDs::Color(), ShaderIDs::PropertyToID("_Color"));
    EXPECT_NE(ShaderIDs::Color(), ShaderIDs::EmissionColor());
    EXPECT_EQ(ShaderIDs::NameOf(ShaderIDs::ColorDark), "_ColorDark");
    // A number that no property has gives an empty name, not an error.
    EXPECT_EQ(ShaderIDs::NameOf(-1), "");
}

TEST(SharedTypesTest, RecordFieldsAreReachedByName) {
    CurrencyRewardPair pair{eCurrency::Diamonds, 40};
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<int>(pair, "Reward"), 40);
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<int>(pair, "Amount"), std::nullopt);
    ReflectionExtensions::SetFieldValue(pair, "Currency", eCurrency::Stars);
    // Writing to a field that does not exist is ignored; the comparison below shows that Reward
    // kept its 40.
    ReflectionExtensions::SetFieldValue(pair, "Amount", 3);
    EXPECT_EQ(pair, (CurrencyRewardPair{eCurrency::Stars, 40}));
    // The enum is written as its number, unlike in content, where it is given by name.
    EXPECT_EQ(Engine::WriteJson(pair), R"({"Currency":3,"Reward":40})");
}

class CurrencyTypeTest : public Testing::WorldTest {};

TEST_F(CurrencyTypeTest, IsNamedInContent) {
    // Must come before Spawn, which looks the component up by its name.
    RegisterCommonComponents(world.Types());
    Engine::Object& icon = Spawn(R"({ "components": { "CurrencyType": { "_type": "Diamonds" } } })");
    EXPECT_EQ(icon.Get<CurrencyType>().Type(), eCurrency::Diamonds);
}

Engine::Task<> Nap([[maybe_unused]] const Engine::Tracked& owner, float seconds) { co_await Engine::Seconds(seconds); }

// The task is taken by value, so the routine keeps its own handle. The owner and the flag are
// references and must outlive the routine.
Engine::Task<> AwaitNap([[maybe_unused]] const Engine::Tracked& owner, Engine::Task<> nap, bool& isDone) {
    co_await AsyncExtensions::WaitForCompletion(nap);
    isDone = true;
}

class AsyncExtensionsTest : public Testing::WorldTest {};

TEST_F(AsyncExtensionsTest, ARoutineWaitsForATaskToEndAndAnEmptyTaskIsRefused) {
    Engine::Object& owner = NewObject();
    const Engine::Task<> nap = Nap(owner, 0.5f);
    const WaitForTaskCompletion<void> wait(nap);
    bool isDone = false;
    const Engine::Task<> waiter = AwaitNap(owner, nap, isDone);
    // The nap lasts 0.5 s: after 0.3 it is still running, after 0.6 it has ended.
    Wait(0.3f);
    EXPECT_TRUE(wait.KeepWaiting());
    EXPECT_FALSE(isDone);
    Wait(0.3f);
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_TRUE(isDone);
    // The throw comes from the call itself, without anything being awaited.
    EXPECT_THROW(static_cast<void>(AsyncExtensions::WaitForCompletion(Engine::Task<>())), Engine::Error);
}

}  // namespace
