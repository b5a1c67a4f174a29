/*
 * Checks how a stepped world turns real time into frames, physics steps and timers, and what a
 * suspension holds back. Recorders and phase callbacks write into one journal, so a single list
 * shows how hooks and phases interleave. Stepper and Ticker count instead, for the cases that
 * measure how much happened in a stretch of time. Several tests clear the journal after their
 * setup, so that the next step alone is judged.
 */
#include "Recorder.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

/// Counts its physics steps.
class Stepper : public Component {
public:
    int Steps = 0;

private:
    void EveryPhysicsStep() override { ++Steps; }
};

class FrameTest : public WorldTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(FrameTest, PlaysTheSameAtThirtySixtyAndAHundredAndTwentyFramesASecond) {
    Stepper& stepper = NewObject().Add<Stepper>();
    for (const int rate : {30, 60, 120}) {
        framesPerSecond = rate;
        const int stepsBefore = stepper.Steps;
        const float timeBefore = Time().Time();
        Wait(2.5f);
        // Physics runs at 120 steps a second whatever the frame rate, so 2.5 seconds give 300:
        // four steps a frame at 30, two at 60, one at 120.
        EXPECT_EQ(stepper.Steps - stepsBefore, 300) << rate;
        EXPECT_FLOAT_EQ(Time().Time() - timeBefore, 2.5f) << rate;
    }
}

TEST_F(FrameTest, AStallIsClampedAndTimeScaleZeroStillCountsFrames) {
    Stepper& stepper = NewObject().Add<Stepper>();
    world.Step(5);
    EXPECT_FLOAT_EQ(Time().Delta(), Clock::LongestFrame);
    // The five-second frame is cut to Clock::LongestFrame before physics sees it. Twelve steps at
    // 120 a second make a tenth of a second, while RealTime keeps the full five.
    EXPECT_EQ(stepper.Steps, 12);
    EXPECT_DOUBLE_EQ(Time().RealTime(), 5);

    Time().SetTimeScale(0);
    const long frames = Time().FrameCount();
    Step(10);
    EXPECT_EQ(Time().FrameCount(), frames + 10);
    EXPECT_EQ(stepper.Steps, 12);
    EXPECT_FLOAT_EQ(Time().Delta(), 0);
    EXPECT_FLOAT_EQ(Time().UnscaledDelta(), 1.0f / 60);
}

TEST_F(FrameTest, PhasesComeInTheirOrder) {
    Object& object = NewObject();
    Record(object, journal, "a");
    // The first entry spells out std::pair so that the element type can be deduced; the braced
    // entries after it convert to that type.
    for (const auto& [phase, name] : {std::pair{Phase::Input, "Input"},
                                      {Phase::PhysicsStep, "PhysicsStep phase"},
                                      {Phase::Loads, "Loads"},
                                      {Phase::Animation, "Animation"},
                                      {Phase::Cameras, "Cameras"},
                                      {Phase::Layout, "Layout"},
                                      {Phase::EndOfFrame, "EndOfFrame"}}) {
        // The name is captured by value because the callback runs in Step, after the loop variable
        // is gone.
        world.At(phase).Add(&object, [this, name] { journal.emplace_back(name); });
    }
    // Destroy merely marks the object, which still lives through the whole frame. It dies after
    // Layout and before EndOfFrame, so the callback it owns for that last phase never runs and
    // "EndOfFrame" is missing below.
    object.Destroy();
    journal.clear();
    Step();
    EXPECT_THAT(journal, testing::ElementsAre("Input", "a Started", "a PhysicsStep", "PhysicsStep phase",
                                              "a PhysicsStep", "PhysicsStep phase", "a Frame", "Loads", "Animation",
                                              "a AfterFrame", "Cameras", "Layout", "a Disabled", "a Destroyed"));
}

TEST_F(FrameTest, ASuspensionRunsOnlyTheOverlay) {
    Object& game = NewObject("Game");
    Record(game, journal, "game");
    Object& overlay = NewObject("Overlay");
    Record(overlay.CreateChild("Button"), journal, "button");
    // Lets both recorders start first, so that "Started" cannot turn up in the suspended frame.
    Step();
    world.At(Phase::Animation).Add(&game, [this] { journal.emplace_back("Animation"); });

    world.Suspend(overlay);
    journal.clear();
    const float time = Time().Time();
    Step();
    // Even the overlay gets no physics steps, and the Animation callback stays silent because its
    // owner is the suspended game object.
    EXPECT_THAT(journal, testing::ElementsAre("button Frame", "button AfterFrame"));
    EXPECT_FLOAT_EQ(Time().Time(), time);
    EXPECT_FALSE(world.IsRunning(game));
    EXPECT_TRUE(world.IsRunning(world.AllScenes()));

    // Destroying the overlay ends the suspension without a call to Resume. The first step takes
    // the overlay away, and the second is the one judged.
    overlay.Destroy();
    Step();
    journal.clear();
    Step();
    EXPECT_EQ(world.Overlay(), nullptr);
    EXPECT_THAT(journal, testing::Contains("game Frame"));
    EXPECT_THAT(journal, testing::Contains("Animation"));
    EXPECT_GT(Time().Time(), time);
}

TEST_F(FrameTest, APendingStartWaitsOutASuspension) {
    Object& overlay = NewObject("Overlay");
    world.Suspend(overlay);
    Record(NewObject(), journal, "game");
    Step();
    // Created and Enabled come at once when the component is added; Started belongs to a frame and
    // is held with the game.
    EXPECT_THAT(journal, testing::ElementsAre("game Created", "game Enabled"));
    world.Resume();
    Step();
    EXPECT_THAT(journal, testing::Contains("game Started"));
}

/// Counts the seconds of a timed routine and the steps of a tween, on game or real time.
class Ticker : public Component {
public:
    void Begin(bool isUnscaled) {
        // The returned task is dropped, yet the routine keeps running with its component.
        Count(isUnscaled);
        Tweens().DelayedCall(0.5f, [this] { ++Tweened; }).SetLoops(Tween::Forever).SetUnscaled(isUnscaled);
    }

    int Counted = 0;
    int Tweened = 0;

private:
    Task<> Count(bool isUnscaled) {
        while (true) {
            co_await (isUnscaled ? UnscaledSeconds(0.5f) : Seconds(0.5f));
            ++Counted;
        }
    }
};

TEST_F(FrameTest, DeactivatingStopsTimedRoutinesButNotTweens) {
    Object& parent = NewObject();
    Ticker& ticker = parent.CreateChild("Ticker").Add<Ticker>();
    ticker.Begin(false);
    Wait(1.1f);
    EXPECT_EQ(ticker.Counted, 2);
    parent.SetActive(false);
    parent.SetActive(true);
    Wait(1);
    EXPECT_EQ(ticker.Counted, 2);
    // The tween runs on through the deactivation: 2.1 seconds in all hold four half seconds. The
    // routine ended at its second count and reactivation does not restart it.
    EXPECT_EQ(ticker.Tweened, 4);
}

TEST_F(FrameTest, ASuspensionHoldsTheGamesRoutinesAndTweensWhileTheOverlaysRunOnRealTime) {
    Ticker& game = NewObject("Game").Add<Ticker>();
    Object& overlay = NewObject("Overlay");
    Ticker& window = overlay.CreateChild("Window").Add<Ticker>();
    game.Begin(true);
    window.Begin(true);
    world.Suspend(overlay);
    Wait(1.1f);
    // Unscaled time does not exempt the game: both of its timers stand still while the overlay's
    // count at 0.5 and 1.0 seconds.
    EXPECT_EQ(game.Counted + game.Tweened, 0);
    EXPECT_EQ(window.Counted, 2);
    EXPECT_EQ(window.Tweened, 2);
    world.Resume();
    Wait(0.6f);
    // The held 1.1 seconds are not made up for. Had they counted, 1.7 seconds would have given
    // three.
    EXPECT_EQ(game.Counted, 1);
    EXPECT_EQ(game.Tweened, 1);
}

// Uses no fixture, since WorldTest brings a world of its own and a second one throws while the
// first exists.
TEST(WorldStart, AFailedStartLeavesNoWorldBehind) {
    EXPECT_THROW(World({.AssetsFolder = "/nonexistent/assets"}), DataError);
    EXPECT_THROW(World::Current(), Error);
    World world({});
    EXPECT_EQ(&World::Current(), &world);
    EXPECT_THROW(World({}), Error);
    EXPECT_EQ(&World::Current(), &world);
}

}  // namespace
}  // namespace Testing
