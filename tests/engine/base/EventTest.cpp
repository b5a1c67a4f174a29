/*
 * Raises events to listeners derived from Tracked and checks who is called, in which order and how
 * often. Listener and the captured locals record each call, so a test subscribes, raises and then
 * reads the records. The later tests change the subscriptions, an owner or the event itself from
 * inside a subscriber.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "engine/base/Event.h"

namespace {

using Engine::Event;
using Engine::Tracked;

struct Listener : Tracked {
    void Heard(int value) { Values.push_back(value); }
    void HeardNothing() { ++Silent; }

    std::vector<int> Values;
    int Silent = 0;
};

TEST(Event, CallsInOrderAndTwiceWhenSubscribedTwice) {
    Event<int> event;
    Listener first;
    Listener second;
    std::vector<int> order;
    event.Add(&first, [&order](int) { order.push_back(1); });
    event.Add(&second, [&order](int) { order.push_back(2); });
    event.Add(&first, &Listener::Heard);
    event.Add(&first, &Listener::Heard);
    event(7);
    EXPECT_THAT(order, testing::ElementsAre(1, 2));
    EXPECT_THAT(first.Values, testing::ElementsAre(7, 7));
}

TEST(Event, RemovesASubscriptionByNamingItAgain) {
    Event<int> event;
    Listener listener;
    event.Add(&listener, &Listener::Heard);
    event.Add(&listener, &Listener::HeardNothing);
    event.Remove(&listener, &Listener::Heard);
    event(1);
    EXPECT_TRUE(listener.Values.empty());
    EXPECT_EQ(listener.Silent, 1);
}

TEST(Event, RaisesOverTheListAsItWasWhenItBegan) {
    Event<> event;
    Listener late;
    int calls = 0;
    Listener starter;
    event.Add(&starter, [&] {
        ++calls;
        event.Add(&late, &Listener::HeardNothing);
        event.RemoveAll(&starter);
    });
    // The first raise runs the starter alone: it subscribes late and drops itself. The second
    // finds late in its place, so calls stays 1 and Silent goes from 0 to 1.
    event();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(late.Silent, 0);
    event();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(late.Silent, 1);
}

TEST(Event, SkipsAnOwnerThatDiesWhileItIsRaised) {
    Event<int> event;
    auto victim = std::make_unique<Listener>();
    Listener killer;
    // The killer must be added first, so that the victim is already gone when its own turn comes
    // in the same raise.
    event.Add(&killer, [&victim](int) { victim.reset(); });
    event.Add(victim.get(), &Listener::Heard);
    event(3);
    EXPECT_EQ(victim, nullptr);  // Under ASan a call into the dead listener would be reported.
    EXPECT_TRUE(event.HasSubscribers());
}

TEST(Event, SurvivesASubscriberThatDestroysTheEvent) {
    auto event = std::make_unique<Event<>>();
    Listener listener;
    int calls = 0;
    event->Add(&listener, [&] {
        ++calls;
        event.reset();
    });
    event->Add(&listener, [&] { ++calls; });
    (*event)();
    // The second subscriber still runs after the first has destroyed the event, so a raise may not
    // depend on the event staying alive.
    EXPECT_EQ(calls, 2);
}

}  // namespace
