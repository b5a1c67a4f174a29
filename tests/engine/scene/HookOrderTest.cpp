/*
 * Pins down the order in which components receive their life cycle hooks. Most of it is a table:
 * every case acts on a fresh object, and the journal must then equal the expected list exactly, so
 * a surplus hook fails as surely as a missing one. The tests after the table cover what needs more
 * than one object, such as a throwing hook and the order among components.
 */
#include <functional>

#include "Recorder.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAreArray;

// The table's lambdas are not members of the fixture, so Step and world are made public for them.
// The journal stays protected and is passed in by the parameterized test.
class HookOrderTest : public WorldTest {
public:
    // For the cases of the table.
    using WorldTest::Step;
    using WorldTest::world;

protected:
    std::vector<std::string> journal;
};

struct HookCase {
    const char* Name;
    std::function<void(HookOrderTest&, std::vector<std::string>&, Object&)> Act;
    std::vector<std::string> Expected;
};

// At 60 frames a second a frame holds two physics steps.
const HookCase HookCases[] = {
    {"AddedToActiveObject",
     [](HookOrderTest& test, auto& journal, Object& object) {
         Record(object, journal, "a");
         test.Step();
     },
     {"a Created", "a Enabled", "a Started", "a PhysicsStep", "a PhysicsStep", "a Frame", "a AfterFrame"}},
    {"AllCreatedBeforeAnyEnabled",
     [](HookOrderTest&, auto& journal, Object& object) {
         // While the object is inactive, adding components calls no hooks. Activation then creates
         // all of its components, the disabled b included, before enabling a and c. The child
         // follows once its parent is through.
         object.SetActive(false);
         Record(object, journal, "a");
         Record(object, journal, "b", false);
         Record(object, journal, "c");
         Record(object.CreateChild("Child"), journal, "child");
         object.SetActive(true);
     },
     {"a Created", "b Created", "c Created", "a Enabled", "c Enabled", "child Created", "child Enabled"}},
    {"DisabledStartsOnceEnabled",
     [](HookOrderTest& test, auto& journal, Object& object) {
         // A disabled component on an active object is created at once, but the first step gives
         // it nothing. Started waits for the first frame after it is enabled.
         Recorder& a = Record(object, journal, "a", false);
         test.Step();
         a.SetEnabled(true);
         test.Step();
     },
     {"a Created", "a Enabled", "a Started", "a PhysicsStep", "a PhysicsStep", "a Frame", "a AfterFrame"}},
    {"EnabledMidFrameStartsNextFrame",
     [](HookOrderTest& test, auto& journal, Object& object) {
         // Loads comes after this frame's starts and Frame hooks, so the new component has to wait
         // for the next frame to start. The check for an empty object keeps the second step from
         // adding another recorder.
         test.world.At(Phase::Loads).Add(&object, [&journal, &object] {
             if (object.Components().empty()) Record(object, journal, "a");
         });
         test.Step();
         journal.push_back("next");
         test.Step();
     },
     {"a Created", "a Enabled", "next", "a Started", "a PhysicsStep", "a PhysicsStep", "a Frame", "a AfterFrame"}},
    {"ReactivatedIsNeitherCreatedNorStartedAgain",
     [](HookOrderTest& test, auto& journal, Object& object) {
         Record(object, journal, "a");
         test.Step();
         journal.clear();
         object.SetActive(false);
         // A frame spent inactive adds nothing to the journal. No step follows the reactivation,
         // so the list ends with "a Enabled".
         test.Step();
         object.SetActive(true);
     },
     {"a Disabled", "a Enabled"}},
    {"InactiveNeverCreatedIsDestroyedSilently",
     [](HookOrderTest& test, auto& journal, Object& object) {
         object.SetActive(false);
         Record(object, journal, "a");
         // Destroyed is paired with Created: a component that never got the one does not get the
         // other.
         object.Destroy();
         test.Step();
     },
     {}},
    {"DestroyedParentFirst",
     [](HookOrderTest& test, auto& journal, Object& object) {
         Record(object, journal, "parent");
         Record(object.CreateChild("Child"), journal, "child");
         journal.clear();
         // The marked objects still start and run the full frame. At its end the parent is
         // disabled and destroyed before the child is even disabled.
         object.Destroy();
         test.Step();
     },
     {"parent Started", "child Started", "parent PhysicsStep", "child PhysicsStep", "parent PhysicsStep",
      "child PhysicsStep", "parent Frame", "child Frame", "parent AfterFrame", "child AfterFrame", "parent Disabled",
      "parent Destroyed", "child Disabled", "child Destroyed"}},
    {"ComponentDestroyedAlone",
     [](HookOrderTest& test, auto& journal, Object& object) {
         Record(object, journal, "a").DestroyComponent();
         Record(object, journal, "b");
         journal.clear();
         // EndOfFrame comes after the removal, so the count shows that a has already left the
         // object while b remains.
         test.world.At(Phase::EndOfFrame).Add(&object, [&journal, &object] {
             journal.push_back(std::to_string(object.Components().size()) + " left");
         });
         test.Step();
     },
     {"a Started", "b Started", "a PhysicsStep", "b PhysicsStep", "a PhysicsStep", "b PhysicsStep", "a Frame",
      "b Frame", "a AfterFrame", "b AfterFrame", "a Disabled", "a Destroyed", "1 left"}},
};

// Adds the parameter to the fixture in a separate class, so that plain TEST_F cases can keep using
// HookOrderTest.
class HookOrder : public HookOrderTest, public testing::WithParamInterface<HookCase> {};

TEST_P(HookOrder, FollowsTheLifeCycle) {
    GetParam().Act(*this, journal, NewObject());
    EXPECT_THAT(journal, ElementsAreArray(GetParam().Expected));
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, HookOrder, testing::ValuesIn(HookCases),
                         [](const testing::TestParamInfo<HookCase>& info) { return std::string(info.param.Name); });

class Thrower : public Component {
    void EveryFrame() override { throw Error("out of stilts"); }
};

TEST_F(HookOrderTest, AnExceptionEndsOnlyThatHookAndIsLoggedOnceWithThePath) {
    Object& parent = NewObject("Level");
    parent.CreateChild("Lamp").Add<Thrower>();
    // Added after the thrower, so its "after Frame" proves that the frame went on past the
    // exception.
    Record(NewObject(), journal, "after");
    Step();
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Level/Lamp"));
    EXPECT_THAT(errors[0], testing::HasSubstr("out of stilts"));
    EXPECT_THAT(journal, testing::Contains("after Frame"));
}

TEST_F(HookOrderTest, FramesVisitComponentsInTheOrderTheyWereFirstEnabled) {
    Object& first = NewObject();
    Recorder& a = Record(first, journal, "a");
    Record(NewObject(), journal, "b");
    Record(first, journal, "c");
    // Switching a off and on again must not move it behind b and c. The order also ignores
    // objects: b, on another object, stays between a and c, which share one.
    a.SetEnabled(false);
    a.SetEnabled(true);
    Step();
    // Drops the first frame, whose entries would otherwise list every name twice.
    journal.clear();
    Step();
    std::vector<std::string> frames;
    // "AfterFrame" also ends with "Frame", hence the second condition.
    std::ranges::copy_if(journal, std::back_inserter(frames),
                         [](const std::string& e) { return e.ends_with("Frame") && !e.ends_with("AfterFrame"); });
    EXPECT_THAT(frames, ElementsAreArray({"a Frame", "b Frame", "c Frame"}));
}

}  // namespace
}  // namespace Testing
