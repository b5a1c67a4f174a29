/*
 * Checks coroutines that run as routines of a component: when they start and resume, how they
 * stop, and where their errors go. Script holds the routines, which write what they reach into a
 * journal, and Guard adds a line when a frame is destroyed, so the order of the lines shows both
 * progress and cleanup. The tests drive time by Step and Wait and compare the whole journal.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/routines/Routines.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Notes its destruction, which shows when a routine's frame is destroyed.
struct Guard {
    // Only a reference to the journal is kept, so the journal has to outlive each frame that holds
    // a guard.
    Guard(Journal& journal, std::string name) : Lines(journal), Name(std::move(name)) {}
    ~Guard() { Lines.push_back(Name + " gone"); }

    Journal& Lines;
    std::string Name;
};

/// The routines under test; each notes what it gets to.
class Script final : public Component {
public:
    Task<> Steps() {
        Note("a");
        co_await NextFrame();
        Note("b");
        co_await Seconds(0.5f);
        Note("c");
    }

    // The wait is taken by value and so lives in the routine's frame; a reference to the caller's
    // temporary would dangle after the first suspension.
    Task<> WaitThenNote(Wait wait, std::string line) {
        co_await std::move(wait);
        Note(line);
    }

    // The guard is made before the await, so even a routine stopped while waiting leaves its
    // "gone" line. The plain line appears only if the await succeeded.
    template <class T>
    Task<> AwaitThenNote(Task<T> awaited, std::string line) {
        const Guard guard(*Lines, line);
        co_await awaited;
        Note(line);
    }

    Task<> StopsItself() {
        const Guard guard(*Lines, "self");
        co_await NextFrame();
        // A running coroutine cannot have its frame destroyed under it, so this only marks it: the
        // code goes on to the next co_await and ends there.
        Mine.Stop();
        Note("after stop");
        co_await NextFrame();
        Note("never");
    }

    /// Stops itself and starts over once, from inside, under the same handle.
    Task<> StartsOver(int round) {
        const Guard guard(*Lines, "round " + std::to_string(round));
        co_await NextFrame();
        if (round == 0) {
            Mine.Stop();
            // The new routine runs to its first wait inside this call, while round 0 is still
            // executing. From here on the handle means round 1, and round 0 must end at its next
            // wait without disturbing it.
            Mine = StartsOver(1);
            co_await NextFrame();
            Note("never");
        }
        co_await NextFrame();
        Note("round 1 done");
    }

    Task<> Sleeps(std::string name) {
        const Guard guard(*Lines, name);
        co_await Seconds(10);
        Note(name + " woke");
    }

    // Hands on the awaited result plus one, so a load of 6 arrives as 7 and shows that the value
    // passed through this routine.
    Task<int> Relays(Task<int> load) { co_return co_await load + 1; }

    // With 0 it throws before any wait, that is, while the caller is still starting it; a positive
    // value throws in a later frame, and a negative one returns 0.
    Task<int> Fails(float after) {
        if (after > 0) co_await Seconds(after);
        if (after >= 0) throw Error("broken after {}", after);
        co_return 0;
    }

    Task<> Catches(Task<int> failing) {
        try {
            // The error of a failed routine is thrown again here, in the frame of the one who
            // awaits it.
            co_await failing;
        } catch (const Error& error) {
            Note(error.what());
        }
    }

    void Note(std::string line) const { Lines->push_back(std::move(line)); }

    Journal* Lines = nullptr;
    Task<> Mine;
};

/// Holds the journal, so that it outlives the world and the frames destroyed with it.
struct JournalHolder {
    Journal journal;
};

// Bases are destroyed in reverse order, so the world goes before the journal. As a member of this
// class the journal would go first, and guards in the remaining frames would write to a dead
// vector.
class RoutinesTest : public JournalHolder, public WorldTest {
protected:
    Script& NewScript(std::string name = "Scripted") {
        return NewObject(std::move(name)).Add<Script>([this](Script& script) { script.Lines = &journal; });
    }
};

TEST_F(RoutinesTest, RunsAtOnceToItsFirstWaitAndEveryWaitLastsAFrameAtLeast) {
    Script& script = NewScript();
    // The returned handle is dropped at once and the routine still runs to its end, so letting go
    // of a handle does not stop it.
    script.Steps();
    EXPECT_THAT(journal, ElementsAre("a"));
    Step();
    EXPECT_THAT(journal, ElementsAre("a", "b"));
    // Half a second is 30 frames, counted from the one that noted "b": 29 are too few and the next
    // one resumes it.
    Step(29);
    EXPECT_THAT(journal, ElementsAre("a", "b"));
    Step();
    EXPECT_THAT(journal, ElementsAre("a", "b", "c"));
}

TEST_F(RoutinesTest, GameTimeStandsStillAtTimeScaleZeroAndRealTimeGoesOn) {
    Script& script = NewScript();
    world.FrameClock().SetTimeScale(0);
    script.WaitThenNote(Seconds(0.2f), "game");
    script.WaitThenNote(UnscaledSeconds(0.2f), "real");
    // A wait of zero needs no time to pass, so it ends in the next frame even while game time
    // stands still.
    script.WaitThenNote(Seconds(0), "next frame");
    EXPECT_THAT(journal, IsEmpty());
    Step();
    EXPECT_THAT(journal, ElementsAre("next frame"));
    Wait(0.2f);
    EXPECT_THAT(journal, ElementsAre("next frame", "real"));
    world.FrameClock().SetTimeScale(1);
    // The game wait begins to count only now, and 0.25 covers its 0.2 with a little to spare.
    Wait(0.25f);
    EXPECT_THAT(journal, ElementsAre("next frame", "real", "game"));
}

TEST_F(RoutinesTest, UntilTestsOnceAFrameFromTheNext) {
    Script& script = NewScript();
    int tests = 0;
    script.WaitThenNote(Until([&tests] { return ++tests == 3; }), "done");
    EXPECT_EQ(tests, 0);
    Step(2);
    EXPECT_EQ(tests, 2);
    EXPECT_THAT(journal, IsEmpty());
    // The third test is true and ends the wait, so the four frames after it must not call the
    // condition again.
    Step(5);
    EXPECT_EQ(tests, 3);
    EXPECT_THAT(journal, ElementsAre("done"));
}

TEST_F(RoutinesTest, OneThatStopsOrReplacesItselfGoesOnToItsNextWaitAndEndsThere) {
    Script& script = NewScript();
    // The call returns at the first wait, so Mine is already set when the routine resumes and
    // stops itself through it.
    script.Mine = script.StopsItself();
    Step();
    EXPECT_THAT(journal, ElementsAre("after stop", "self gone"));
    Step(3);
    EXPECT_THAT(journal, ElementsAre("after stop", "self gone"));
    EXPECT_FALSE(script.Mine.IsRunning());

    journal.clear();
    script.Mine = script.StartsOver(0);
    Step();
    EXPECT_THAT(journal, ElementsAre("round 0 gone"));
    EXPECT_TRUE(script.Mine.IsRunning());
    // Round 1 started within the previous frame and has two waits of a frame each.
    Step(2);
    EXPECT_THAT(journal, ElementsAre("round 0 gone", "round 1 done", "round 1 gone"));
}

TEST_F(RoutinesTest, StoppingTheAwaitedStopsTheAwaiterAndTheAwaiterStopsItsOwnersOnly) {
    Script& script = NewScript();
    Script& loader = NewScript("Loader");

    const Task<> child = script.Sleeps("child");
    const Task<> parent = script.AwaitThenNote(child, "parent");
    // The awaiter can never get its result, so it ends too, without noting its own line, and after
    // the one it awaited.
    child.Stop();
    EXPECT_THAT(journal, ElementsAre("child gone", "parent gone"));
    EXPECT_FALSE(parent.IsRunning());

    journal.clear();
    const Task<> own = script.Sleeps("own");
    // Both routines belong to the same script, so stopping the awaiter also stops what it was
    // waiting for.
    script.AwaitThenNote(own, "waiter").Stop();
    EXPECT_THAT(journal, ElementsAre("waiter gone", "own gone"));

    journal.clear();
    const Task<> load = loader.Sleeps("load");
    // This load belongs to another component, which may need it for others, so it outlives its
    // awaiter.
    script.AwaitThenNote(load, "user").Stop();
    EXPECT_THAT(journal, ElementsAre("user gone"));
    EXPECT_TRUE(load.IsRunning());
}

TEST_F(RoutinesTest, EndsWithItsOwnerAndItsFrameIsDestroyed) {
    Script& script = NewScript();
    const Task<> sleeping = script.Sleeps("sleeper");
    script.Self().Destroy();
    Step(2);
    EXPECT_THAT(journal, ElementsAre("sleeper gone"));
    EXPECT_FALSE(sleeping.IsRunning());
    // Longer than the sleep of 10 seconds: a timer left behind would resume the destroyed frame by
    // now.
    Wait(11);
    EXPECT_THAT(journal, ElementsAre("sleeper gone"));
}

TEST_F(RoutinesTest, ALoadThatFinishesAfterItsAwaiterDiedResumesNobody) {
    Script& loader = NewScript("Loader");
    Script& user = NewScript("User");
    const Completion<int> file;
    const Task<int> load = loader.Relays(file.AsTask());
    const Task<> use = user.AwaitThenNote(load, "use");

    user.Self().Destroy();
    Step();
    // The user is gone, but nothing has dropped its routine yet.
    file.Complete(6);
    EXPECT_TRUE(load.HasSucceeded());
    EXPECT_EQ(load.Result(), 7);
    EXPECT_THAT(journal, ElementsAre("use gone"));
    EXPECT_FALSE(use.IsRunning());
    Step();
}

TEST_F(RoutinesTest, AnExceptionGoesToTheAwaiterOrElseToTheLogUnderTheOwnersName) {
    Script& script = NewScript();
    // The first failure happens before Catches has even been called. It has to be kept in the task
    // until someone awaits it, not logged at once, which the empty log below confirms.
    script.Catches(script.Fails(0));
    script.Catches(script.Fails(0.1f));
    EXPECT_THAT(journal, ElementsAre("broken after 0"));
    Wait(0.2f);
    EXPECT_THAT(journal, ElementsAre("broken after 0", "broken after 0.1"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    // Nobody awaits these two, so both errors go to the log. The second routine fails without
    // waiting and is therefore reported first.
    script.Fails(0.1f);
    script.Fails(0);
    Wait(0.2f);
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("Scripted"));
    EXPECT_THAT(errors[0], HasSubstr("broken after 0"));
    EXPECT_THAT(errors[1], HasSubstr("broken after 0.1"));
}

TEST_F(RoutinesTest, DeactivationEndsWaitsOnTimeButNotLoadsOrWhatOutlastsIt) {
    Script& script = NewScript();
    const Completion<int> file;
    script.WaitThenNote(Seconds(0.5f), "timed");
    script.WaitThenNote(Seconds(0.5f).EvenIfInactive(), "outlasting");
    script.AwaitThenNote(file.AsTask(), "loaded");
    // Only the plain timed wait is ended by this. The load is finished from outside and does not
    // depend on the object being active.
    script.Self().SetActive(false);
    Wait(0.6f);
    file.Complete(1);
    EXPECT_THAT(journal, ElementsAre("outlasting", "loaded", "loaded gone"));
}

TEST_F(RoutinesTest, ASuspensionHoldsStillEverythingButTheOverlay) {
    Script& held = NewScript("Held");
    Script& overlay = NewScript("Overlay");
    world.Suspend(overlay.Self());
    // Unscaled time ignores the time scale but not a suspension, so even this wait is held.
    held.WaitThenNote(UnscaledSeconds(0.1f), "held");
    overlay.WaitThenNote(UnscaledSeconds(0.1f), "overlay");
    Wait(0.5f);
    EXPECT_THAT(journal, ElementsAre("overlay"));
    world.Resume();
    // The held routine was only put off: it finishes once the world runs again.
    Wait(0.2f);
    EXPECT_THAT(journal, ElementsAre("overlay", "held"));
}

}  // namespace
}  // namespace Testing
