/*
 * Checks when objects are really destroyed and what their hooks may still do on the way. Destroy
 * only marks an object; the hooks run and the references go empty at the end of the frame, which
 * the tests reach by Step. Small components read each other, add children or raise events from
 * inside those hooks, and the tests compare what was recorded.
 */
#include "Recorder.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class DestructionTest : public WorldTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(DestructionTest, HappensAtTheEndOfTheFrameWithEverythingBelow) {
    Object& parent = NewObject("Parent");
    Object& child = parent.CreateChild("Child");
    // References of this kind turn false once their object is gone, so they can be tested after
    // the frame, when a plain reference to it would dangle.
    const Ref<Object> grandchild = &child.CreateChild("Grandchild");
    const Ref<Object> sibling = &NewObject("Sibling");
    const std::size_t before = world.AllScenes().ObjectCount();

    parent.Destroy();
    // Destroying twice must count once: the total below falls by three, for the parent, the child
    // and the grandchild.
    parent.Destroy();
    EXPECT_TRUE(parent.IsPendingDestruction());
    EXPECT_TRUE(grandchild->IsPendingDestruction());
    EXPECT_FALSE(sibling->IsPendingDestruction());
    EXPECT_TRUE(grandchild);

    Step();
    EXPECT_FALSE(grandchild);
    EXPECT_TRUE(sibling);
    EXPECT_EQ(world.AllScenes().ObjectCount(), before - 3);
}

/// Reads what it points at while it is destroyed, when the other may be going too.
class Neighbour : public Component {
public:
    Ref<Object> Other;
    std::string* Seen = nullptr;

private:
    // The other object is used without a check, so a reference cleared before the last hook has
    // run would fail here.
    void WhenDisabled() override { *Seen += Other->Name() + " "; }
    void WhenDestroyed() override { *Seen += Other->Name() + " "; }
};

TEST_F(DestructionTest, ReferencesToWhatGoesAlongStillHoldDuringTheHooks) {
    std::string seen;
    Object& a = NewObject("A");
    Object& b = a.CreateChild("B");
    a.Add<Neighbour>([&](Neighbour& n) { n.Other = &b, n.Seen = &seen; });
    b.Add<Neighbour>([&](Neighbour& n) { n.Other = &a, n.Seen = &seen; });
    a.Destroy();
    Step();
    // Each name is what the other component read: A sees "B" in both of its hooks, then B sees "A"
    // in both. The parent thus runs its disabling and destroying hooks before its child does.
    EXPECT_EQ(seen, "B B A A ");
}

/// Adds a child to its own, doomed object while it is destroyed.
class LastWish : public Component {
    void WhenDestroyed() override {
        // The heir is born under an object that is already being taken down, so destruction has to
        // look for children again after the hooks have run.
        if (Self().Children().empty()) Record(Self().CreateChild("Heir"), *Journal, "heir");
    }

public:
    std::vector<std::string>* Journal = nullptr;
};

TEST_F(DestructionTest, WhatAHookAddsToADoomedObjectGoesWithItAndRunsItsHooks) {
    Object& object = NewObject();
    object.Add<LastWish>([&](LastWish& wish) { wish.Journal = &journal; });
    const std::size_t before = world.AllScenes().ObjectCount();
    object.Destroy();
    Step();
    EXPECT_THAT(journal, ElementsAre("heir Created", "heir Enabled", "heir Disabled", "heir Destroyed"));
    // The count was taken before the heir existed, so one less means that the object and the heir
    // are both gone.
    EXPECT_EQ(world.AllScenes().ObjectCount(), before - 1);
}

TEST_F(DestructionTest, EndGameRunsTheHooksOfEveryScene) {
    Record(NewObject(), journal, "active");
    Object& kept = NewObject();
    Record(kept, journal, "kept");
    kept.KeepAcrossLoads();
    // Drops the lines from creation, so that only those of the ending remain.
    journal.clear();
    world.EndGame();
    // The order between the two scenes is left open; what matters is that an object kept across
    // loads gets its hooks as well.
    EXPECT_THAT(journal, testing::UnorderedElementsAre("active Disabled", "active Destroyed", "kept Disabled",
                                                       "kept Destroyed"));
    EXPECT_EQ(world.AllScenes().ObjectCount(), 0u);
}

/// Listens to a speaker while it is enabled.
class Listener : public Component {
public:
    Event<>* Speaker = nullptr;
    std::function<void(Listener&)> OnHeard;
    int Heard = 0;

private:
    // The speaker is needed as soon as the listener is enabled, so the tests set it in the
    // callback given to Add. WhenDisabled must remove the same pair of object and method.
    void WhenEnabled() override { Speaker->Add(this, &Listener::Hear); }
    void WhenDisabled() override { Speaker->Remove(this, &Listener::Hear); }
    void Hear() {
        ++Heard;
        if (OnHeard) OnHeard(*this);
    }
};

TEST_F(DestructionTest, AnObjectDestroyedInTheMiddleOfAnEventItListensTo) {
    Event<> speaker;
    Object& second = NewObject("Second");
    Listener& first = NewObject("First").Add<Listener>([&](Listener& l) {
        l.Speaker = &speaker;
        l.OnHeard = [&second](Listener& self) {
            // The listener destroys itself inside its own handler, so it has to stay alive until
            // the event has returned.
            self.Self().Destroy();
            second.Destroy();
            // This runs the second listener's WhenDisabled at once, which unsubscribes it while
            // the event is still going through its listeners.
            second.SetActive(false);
        };
    });
    const Ref<Listener> later = &second.Add<Listener>([&](Listener& l) { l.Speaker = &speaker; });
    const Ref<Listener> earlier = &first;

    speaker();
    // It was still there when the event was raised, so it hears this one.
    EXPECT_EQ(later->Heard, 1);
    Step();
    EXPECT_FALSE(earlier);
    EXPECT_FALSE(later);
    // Both listeners removed themselves while being disabled. Raising the event again must then
    // reach nobody and touch neither of them.
    EXPECT_FALSE(speaker.HasSubscribers());
    speaker();
}

/// Raises an event from its destruction, to listeners that go in the same frame.
class Herald : public Component {
public:
    // The guests keep a pointer to this event and unsubscribe from it when they are disabled, so
    // the herald's memory has to last until their hooks have run.
    Event<> Farewell;

private:
    void WhenDestroyed() override { Farewell(); }
};

TEST_F(DestructionTest, AnEventRaisedWhileItsListenersAreDestroyedReachesThemAll) {
    Object& hall = NewObject("Hall");
    Herald& herald = hall.Add<Herald>();
    int heard = 0;
    for (int i = 0; i < 3; ++i) {
        hall.CreateChild("Guest").Add<Listener>([&](Listener& l) {
            l.Speaker = &herald.Farewell;
            l.OnHeard = [&heard](Listener&) { ++heard; };
        });
    }
    hall.Destroy();
    Step();
    // The guests' own `WhenDisabled` runs after the herald's, so all three are still subscribed.
    EXPECT_EQ(heard, 3);
}

}  // namespace
}  // namespace Testing
