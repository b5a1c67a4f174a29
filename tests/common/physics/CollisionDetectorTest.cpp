/*
 * Drives the two contact detectors and compares the exact order of the events they raise. The
 * collision detector is tested through real colliders: boxes are moved in and out of contact, the
 * physics is stepped, and a listener component writes down each event as text. The stay detector
 * is tested without colliders, by calling its stay and tick methods directly and letting game time
 * pass in between. Its fixture collects the found and lost events in one list, so the order
 * between them is checked too.
 */
#include "common/physics/CollisionDetector.h"

#include "common/physics/TriggerStayDetector.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using Engine::BoxCollider;
using Engine::Collider;
using Engine::Collision;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it hears as "event other tag".
class Listener final : public Component {
public:
    std::vector<std::string> Heard;

    void Listen(CollisionDetector& detector) {
        detector.OnTriggerEnterEvent.Add(this, &Listener::Enter);
        detector.OnTriggerStayEvent.Add(this, &Listener::Stay);
        detector.OnTriggerExitEvent.Add(this, &Listener::Exit);
        detector.OnCollisionEnterEvent.Add(this, &Listener::Hit);
        detector.OnCollisionExitEvent.Add(this, &Listener::Part);
    }
    // The name is that of the object touched and the tag that of the detector reporting it. With
    // both in the text, a listener on several detectors can tell the senders apart.
    void Note(const char* kind, const Collider& other, const CollisionDetector& from) {
        Heard.push_back(fmt::format("{} {} {}", kind, other.Self().Name(), from.CustomTag()));
    }
    void Enter(Collider& other, CollisionDetector& from) { Note("enter", other, from); }
    void Stay(Collider& other, CollisionDetector& from) { Note("stay", other, from); }
    void Exit(Collider& other, CollisionDetector& from) { Note("exit", other, from); }
    void Hit(const Collision& collision, CollisionDetector& from) { Note("hit", collision.Other, from); }
    void Part(const Collision& collision, CollisionDetector& from) { Note("part", collision.Other, from); }
};

class CollisionDetectorTest : public Testing::WorldTest {
protected:
    // Boxes keep their default size. In these tests, centres 0.5 or 0.9 apart touch and centres 5
    // apart do not.
    BoxCollider& Box(std::string name, Vec3 position, bool isTrigger) {
        Object& object = NewObject(std::move(name));
        object.SetPosition(position);
        auto& box = object.Add<BoxCollider>();
        box.SetTrigger(isTrigger);
        return box;
    }
};

TEST_F(CollisionDetectorTest, RelaysTriggerContactsWithItselfAsSender) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, true);
    BoxCollider& probe = Box("Probe", {5, 0, 0}, true);
    auto& left = zone.Self().Add<CollisionDetector>();
    left.UpdateCustomTag(1);
    auto& right = probe.Self().Add<CollisionDetector>();
    right.UpdateCustomTag(2);
    auto& listener = NewObject("Listener").Add<Listener>();
    listener.Listen(left);
    listener.Listen(right);
    // Lets the boxes exist apart first, so that the enter comes from the move and not from the
    // setup.
    Step();
    probe.Self().SetPosition({0.5f, 0, 0});
    Step();  // two physics steps: an enter, then a stay
    probe.Self().SetPosition({5, 0, 0});
    Step();
    // One listener hears both detectors, each naming the other's object. The detector added first
    // reports first in every phase.
    EXPECT_THAT(listener.Heard, ElementsAre("enter Probe 1", "enter Zone 2", "stay Probe 1", "stay Zone 2",
                                            "exit Probe 1", "exit Zone 2"));
}

TEST_F(CollisionDetectorTest, RelaysSolidEnterAndExitButNotTheContactInBetween) {
    BoxCollider& wall = Box("Wall", {0, 0, 0}, false);
    BoxCollider& block = Box("Block", {5, 0, 0}, false);
    // Kinematic, so the block stays where the test puts it and the contact does not push it away.
    block.Self().Add<Engine::Rigidbody>().SetKinematic(true);
    auto& detector = wall.Self().Add<CollisionDetector>();
    auto& listener = NewObject("Listener").Add<Listener>();
    listener.Listen(detector);
    Step();
    block.Self().SetPosition({0.9f, 0, 0});
    // Three steps in contact, yet just one hit is expected: a lasting solid contact raises nothing
    // more.
    Step(3);
    block.Self().SetPosition({5, 0, 0});
    Step(2);
    // The tag was not set, so it reads 0.
    EXPECT_THAT(listener.Heard, ElementsAre("hit Block 0", "part Block 0"));
}

TEST_F(CollisionDetectorTest, WithoutListenersHearsNothingAndGhostsRestoreTheLayer) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, true);
    BoxCollider& probe = Box("Probe", {5, 0, 0}, true);
    auto& detector = zone.Self().Add<CollisionDetector>();
    Step();
    probe.Self().SetPosition({0, 0, 0});
    // The overlap lasts through steps with nobody subscribed, so raising an event with no
    // listeners must be harmless.
    Step(2);

    zone.Self().SetLayer(3);
    detector.SetGhost();
    EXPECT_EQ(zone.Self().Layer(), CollisionDetector::GhostLayer);
    detector.ResetGhost();  // before `Initialize`: the default layer
    EXPECT_EQ(zone.Self().Layer(), 0);
    zone.Self().SetLayer(3);
    // Records the current layer as the one to restore, so it has to run before the ghost layer is
    // set.
    detector.Initialize();
    detector.SetGhost();
    detector.ResetGhost();
    EXPECT_EQ(zone.Self().Layer(), 3);
}

class TriggerStayDetectorTest : public Testing::WorldTest {
protected:
    // Subscribes in the owner's name. The callbacks write into the fixture's list, so a test that
    // builds several detectors clears it between rounds.
    void Watch(TriggerStayDetector<Object>& detector) {
        detector.OnDetected.Add(&owner, [this](Object& object) { heard.push_back("found " + object.Name()); });
        detector.OnLost.Add(&owner, [this](Object& object) { heard.push_back("lost " + object.Name()); });
    }

    Object& owner = NewObject("Owner");
    Object& a = NewObject("A");
    Object& b = NewObject("B");
    std::vector<std::string> heard;
};

TEST_F(TriggerStayDetectorTest, DetectsOnceAndLosesAfterTheDelay) {
    // The arguments are the delay before a loss, whether lost objects are ignored from then on,
    // and whether a switch reports the previous object as lost.
    TriggerStayDetector<Object> detector(0.1f, false, false);
    Watch(detector);
    detector.OnStay(a);
    detector.OnStay(a);
    // 0.05 is less than the delay of 0.1, so this tick must report nothing. After the next wait
    // about 0.15 has passed, and the second of the two ticks shows that a loss is reported once.
    Wait(0.05f);
    detector.PhysicsTick();
    EXPECT_THAT(heard, ElementsAre("found A"));
    Wait(0.1f);
    detector.PhysicsTick();
    detector.PhysicsTick();
    EXPECT_THAT(heard, ElementsAre("found A", "lost A"));
}

TEST_F(TriggerStayDetectorTest, SwitchingObjectsLosesThePreviousOnlyWhenAsked) {
    for (const bool triggerObjectsAsLost : {false, true}) {
        SCOPED_TRACE(triggerObjectsAsLost);
        heard.clear();
        // The delay of 1 never runs out, since no time passes and no tick is made. Any loss seen
        // here comes from the switch itself, and it must come before the new find.
        TriggerStayDetector<Object> detector(1, false, triggerObjectsAsLost);
        Watch(detector);
        detector.OnStay(a);
        detector.OnStay(b);
        if (triggerObjectsAsLost)
            EXPECT_THAT(heard, ElementsAre("found A", "lost A", "found B"));
        else
            EXPECT_THAT(heard, ElementsAre("found A", "found B"));
    }
}

TEST_F(TriggerStayDetectorTest, AZeroDelayLosesOnTheNextTickAndIgnoredObjectsStayLost) {
    for (const bool ignoreLost : {false, true}) {
        SCOPED_TRACE(ignoreLost);
        heard.clear();
        TriggerStayDetector<Object> detector(0, ignoreLost, false);
        Watch(detector);
        detector.OnStay(a);
        detector.PhysicsTick();
        // The same object comes back after its loss: it is found anew, or passed over if lost
        // objects are ignored.
        detector.OnStay(a);
        detector.PhysicsTick();
        if (ignoreLost)
            EXPECT_THAT(heard, ElementsAre("found A", "lost A"));
        else
            EXPECT_THAT(heard, ElementsAre("found A", "lost A", "found A", "lost A"));
    }
}

TEST_F(TriggerStayDetectorTest, AnObjectDestroyedWhileHeldIsDroppedWithoutALoss) {
    // Zero delay and losses on switching give two chances to report the destroyed object, at the
    // tick and at the switch to the other one. Neither may happen, since the callback would get a
    // reference to an object that is gone.
    TriggerStayDetector<Object> detector(0, false, true);
    Watch(detector);
    detector.OnStay(a);
    a.Destroy();
    Step();
    detector.PhysicsTick();
    detector.OnStay(b);
    EXPECT_THAT(heard, ElementsAre("found A", "found B"));
}

}  // namespace
