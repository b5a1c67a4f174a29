/*
 * Pins down how a value holder notifies: on which assignments, in what order when notifications
 * nest, and to which subscribers when the list changes meanwhile. Callbacks attached to OnChanged
 * note down what they hear while the tests assign values. The saved form holds the value alone, so
 * subscribers survive neither reading nor replacement of the holder.
 */
#include <gmock/gmock.h>

#include <vector>

#include "common/serialization/SerializationExtensions.h"
#include "core/progress/ReactiveProperty.h"

namespace {

using CodeBase::ReactiveBool;
using CodeBase::ReactiveFloat;
using CodeBase::ReactiveInt;
using testing::ElementsAre;

TEST(ReactivePropertyTest, EveryAssignmentNotifiesAndSilentOnesDoNot) {
    Engine::Tracked owner;
    ReactiveInt holder(3);
    std::vector<int> seen;
    holder.OnChanged.Add(&owner, [&](int value) { seen.push_back(value); });
    holder.SetValue(5);
    // An equal value notifies again, as there is no comparison with the old one. SetSilent then
    // stores 8 unheard, and EditorOnValueChanged announces the value held at that moment, which
    // gives 5, 5, 8.
    holder.SetValue(5);
    holder.SetSilent(8);
    EXPECT_EQ(holder.Value(), 8);
    holder.EditorOnValueChanged();
    EXPECT_THAT(seen, ElementsAre(5, 5, 8));
}

TEST(ReactivePropertyTest, ASubscriberThatAssignsAgainNestsAndTheOuterNotificationKeepsItsValue) {
    Engine::Tracked owner;
    ReactiveInt holder(0);
    std::vector<std::pair<char, int>> seen;
    holder.OnChanged.Add(&owner, [&](int value) {
        seen.emplace_back('a', holder.Value());
        // Only the value 1 triggers another assignment; without this condition the nesting would
        // not end.
        if (value == 1) holder.SetValue(2);
    });
    holder.OnChanged.Add(&owner, [&](int value) { seen.emplace_back('b', value); });
    holder.SetValue(1);
    // Assigning 1 calls a, which assigns 2 and so runs a whole inner round, a and b with 2, before
    // the outer round reaches b with its own 1. The last value b hears is therefore older than the
    // one held.
    EXPECT_THAT(seen, ElementsAre(std::pair('a', 1), std::pair('a', 2), std::pair('b', 2), std::pair('b', 1)));
}

TEST(ReactivePropertyTest, ChangesToTheListDuringANotificationCountFromTheNextOne) {
    Engine::Tracked owner;
    ReactiveInt holder(0);
    int late = 0;
    holder.OnChanged.Add(&owner, [&] { holder.OnChanged.Add(&owner, [&late] { ++late; }); });
    holder.SetValue(1);
    EXPECT_EQ(late, 0);
    // The late subscriber added during the first round is called now. Another is added in this
    // round and has to wait in turn, so the count is 1.
    holder.SetValue(2);
    EXPECT_EQ(late, 1);
}

TEST(ReactivePropertyTest, SubscribingTwiceCallsTwiceAndRemovingTakesOneAway) {
    struct Listener : Engine::Tracked {
        void Heard(bool) { ++Count; }
        int Count = 0;
    } listener;
    ReactiveBool flag(false);
    flag.OnChanged.Add(&listener, &Listener::Heard);
    flag.OnChanged.Add(&listener, &Listener::Heard);
    flag.SetValue(true);
    flag.OnChanged.Remove(&listener, &Listener::Heard);
    flag.SetValue(true);
    // Two subscriptions give two calls, and the one left after Remove gives a third.
    EXPECT_EQ(listener.Count, 3);
}

TEST(ReactivePropertyTest, TheSavedFormIsTheValueAloneAndReadsBackWithoutSubscribers) {
    using CodeBase::SerializationExtensions::FromJson;
    using CodeBase::SerializationExtensions::ToJson;
    EXPECT_EQ(ToJson(ReactiveInt(3)), R"({"_value":3})");
    EXPECT_EQ(ToJson(ReactiveBool(false)), R"({"_value":false})");
    EXPECT_EQ(FromJson<ReactiveFloat>(ToJson(ReactiveFloat())).Value(), 0.0f);

    const ReactiveBool read = FromJson<ReactiveBool>(R"({"_value":false})");
    EXPECT_FALSE(static_cast<bool>(read));
    EXPECT_FALSE(read.OnChanged.HasSubscribers());
    // Null has no value to convert, so it is an error and does not pass for false.
    EXPECT_THROW(CodeBase::ToBool(nullptr), Engine::Error);
}

TEST(ReactivePropertyTest, ReplacingAHolderDropsItsSubscribers) {
    Engine::Tracked owner;
    ReactiveBool flag(false);
    int heard = 0;
    flag.OnChanged.Add(&owner, [&heard] { ++heard; });
    // Assigning a whole holder replaces the subscriber list along with the value; code that wants
    // to go on listening has to subscribe again.
    flag = ReactiveBool(true);
    flag.SetValue(true);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(flag.Value());
}

}  // namespace
