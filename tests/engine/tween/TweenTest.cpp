/*
 * Checks tweens and sequences as the world's frames drive them: timing, loops, killing, lifetime
 * and callbacks. Tests create tweens through a tweener bound to an owner object, let time pass
 * with Wait or Step, and then look at the animated floats or at a journal that the callbacks write
 * to. The setters and callbacks hold references to locals and to the fixture, so those have to
 * outlive the tweens that still run.
 */
#include <string>
#include <vector>

#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public WorldTest {
protected:
    // The owner is declared before the tweener and so initialized first, as the tweener is built
    // from it.
    TweenTest() : owner(NewObject("Owner")), tweens(owner) {}

    /// Animates `value` linearly from 0 to 1.
    Tween Ramp(float& value, float duration) const {
        // Linear replaces the default OutQuad, so that the value equals the share of the duration
        // that has passed.
        return tweens.FromTo(0.0f, 1.0f, duration, [&value](float v) { value = v; }).SetEase(Ease::Linear);
    }

    Tween::Callback Note(std::string line) {
        // The line is captured by copy, because the callback runs after Note has returned.
        return [this, line] { journal.push_back(line); };
    }

    Object& owner;
    Tweener tweens;
    std::vector<std::string> journal;
};

TEST_F(TweenTest, TakesItsStartValueInTheNextTweenPhaseAndEasesOutQuadByDefault) {
    float value = 0;
    tweens.To([&value] { return value; }, [&value](float v) { value = v; }, 10.0f, 1);
    // Set after the tween was made but before its first phase, so it runs from 6 and not from 0.
    // Halfway, OutQuad gives 0.75, hence 6 + 4 * 0.75 = 9.
    value = 6;
    Wait(0.5f);
    EXPECT_NEAR(value, 6 + 4 * 0.75f, 1e-4f);
    Wait(0.5f);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, ASequencePassesLeftoverTimeOnSoItEndsOnTimeAtAnyFrameRate) {
    for (const int fps : {30, 50, 60, 120, 144}) {
        framesPerSecond = fps;
        float a = 0, b = 0, c = 0;
        // Stays negative if the sequence never completes, which the check at the end would show.
        float ended = -1;
        const float start = world.FrameClock().Time();
        tweens.Sequence()
            .Append(Ramp(a, 0.15f))
            .Append(Ramp(b, 0.45f))
            .AppendInterval(0.1f)
            .Append(Ramp(c, 0.3f))
            .OnComplete([&] { ended = world.FrameClock().Time() - start; });
        Wait(0.5f);
        EXPECT_EQ(a, 1) << fps;
        // At 0.5 s the second ramp has run for 0.5 - 0.15 = 0.35 s. At 30 fps the first one ends
        // after 4.5 frames, so this holds only if the rest of that frame goes to the second.
        EXPECT_NEAR(b, 0.35f / 0.45f, 1e-4f) << fps;
        // The third ramp starts at 0.15 + 0.45 + 0.1 = 0.7 s.
        EXPECT_EQ(c, 0) << fps;
        Wait(0.5f);
        EXPECT_NEAR(ended, 1, 1e-4f) << fps;
        EXPECT_EQ(c, 1) << fps;
    }
}

TEST_F(TweenTest, LoopsRestartGoToAndFroOrAddUp) {
    struct Case {
        LoopType type;
        float atThreeQuarters;
        float atEnd;
    };
    // At 0.75 s the second loop is half done: Restart is at 0.5 again, Yoyo is on its way back
    // from 1, and Incremental has added 0.5 to the first loop's 1.
    for (const Case& c :
         {Case{LoopType::Restart, 0.5f, 1}, {LoopType::Yoyo, 0.5f, 0}, {LoopType::Incremental, 1.5f, 2}}) {
        float value = 0;
        int loops = 0;
        const Tween tween = Ramp(value, 0.5f).SetLoops(2, c.type).OnLoop([&loops] { ++loops; });
        Wait(0.25f);
        EXPECT_NEAR(value, 0.5f, 1e-4f) << NameOf(c.type);
        Wait(0.5f);
        EXPECT_NEAR(value, c.atThreeQuarters, 1e-4f) << NameOf(c.type);
        EXPECT_EQ(loops, 1) << NameOf(c.type);
        Wait(0.25f);
        EXPECT_EQ(value, c.atEnd) << NameOf(c.type);
        EXPECT_FALSE(tween.IsActive()) << NameOf(c.type);
    }
}

TEST_F(TweenTest, AYoyoSequencePlaysItsStepsBackwards) {
    float a = 0, b = 0;
    tweens.Sequence().Append(Ramp(a, 0.5f)).Append(Ramp(b, 0.5f)).SetLoops(2, LoopType::Yoyo);
    // The way back began at 1 s with the last step, so after 0.25 s of it the second ramp is at
    // half and the first is untouched.
    Wait(1.25f);
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Wait(0.5f);
    EXPECT_EQ(b, 0);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Wait(0.25f);
    EXPECT_EQ(a, 0);
}

TEST_F(TweenTest, IdsFindTweensToKillAndKillingSkipsOnComplete) {
    Object& other = NewObject("Other");
    tweens.DelayedCall(0.1f, Note("owner's"));
    tweens.DelayedCall(0.1f, Note("other's")).SetId(other).OnComplete(Note("other's complete"));
    EXPECT_TRUE(tweens.IsTweening());
    // Reaches the tween by its id, although the owner's tweener made it.
    Tweener::Kill(other);
    Wait(0.2f);
    EXPECT_THAT(journal, ElementsAre("owner's"));

    tweens.DelayedCall(0.1f, Note("late"));
    tweens.Kill();
    EXPECT_FALSE(tweens.IsTweening());
    Wait(0.2f);
    EXPECT_THAT(journal, ElementsAre("owner's"));
}

TEST_F(TweenTest, ACallbackMayKillOrReplaceItsOwnTween) {
    float value = 0;
    Tween tween;
    // The callback captures the variable by reference, so it sees whichever tween is stored there
    // when it runs.
    tween = Ramp(value, 1).OnUpdate([&] {
        tween.Kill();
        tween = tweens.DelayedCall(0.1f, Note("replacement")).OnComplete([&] {
            // Added while the completion is already running, so it must not be called for this
            // tween any more.
            tween.OnComplete(Note("never"));
            tween = tweens.DelayedCall(0.1f, Note("third"));
        });
    });
    tween.OnComplete(Note("killed one completed"));
    Step();
    EXPECT_THAT(journal, IsEmpty());
    const float reached = value;
    // Long enough for both delays of 0.1 s, which run one after the other.
    Wait(0.3f);
    EXPECT_THAT(journal, ElementsAre("replacement", "third"));
    EXPECT_EQ(value, reached);
}

TEST_F(TweenTest, EndsWithItsTargetBeforeTouchingItAgainWhileASequenceGoesOn) {
    Object& target = NewObject("Target");
    Object& step = NewObject("Step");
    const Tween move = tweens.Move(target, {5, 0, 0}, 1);
    // Taken while the tween runs. The task has to succeed when the target goes, so that code
    // waiting on it continues.
    const Task<> moved = move.Ended();
    tweens.Sequence().Append(tweens.Move(step, {1, 0, 0}, 1)).AppendCallback(Note("sequence went on"));
    Wait(0.5f);
    target.Destroy();
    // Ends a step inside the sequence, and the callback after it must still run.
    step.Destroy();
    Wait(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(moved.HasSucceeded());
    EXPECT_THAT(journal, ElementsAre("sequence went on"));
}

TEST_F(TweenTest, EndsWithItsOwner) {
    Object& other = NewObject("Other");
    float value = 0;
    // The setter touches a local float and not the object, so only the link to the owner can end
    // this tween.
    const Tween tween = Tweener(other).FromTo(0.0f, 1.0f, 1, [&value](float v) { value = v; });
    Wait(0.5f);
    other.Destroy();
    // It goes at the end of the frame, and the tween is dropped before it would touch it again.
    Step();
    const float reached = value;
    Wait(1);
    EXPECT_EQ(value, reached);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASetterThatThrowsIsLoggedOnceAndEndsItsTween) {
    int calls = 0;
    const Tween tween = tweens.FromTo(0.0f, 1.0f, 1, [&calls](float) {
        ++calls;
        throw Error("gone");
    });
    tween.OnComplete(Note("complete"));
    Wait(0.5f);
    // Many frames pass in the half second, so a single call shows that the tween was dropped at
    // the first throw.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(journal, IsEmpty());
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("gone"));
}

TEST_F(TweenTest, CompleteRunsTheCallbacksOnTheWayButAForeverLoopIsOnlyKilled) {
    float value = 0;
    tweens.Sequence()
        .OnStart(Note("start"))
        .AppendCallback(Note("one"))
        .Append(Ramp(value, 1))
        .AppendCallback(Note("two"))
        .OnComplete(Note("complete"))
        .Complete();
    // No frame has passed: Complete itself runs the steps in order and sets the final value.
    EXPECT_THAT(journal, ElementsAre("start", "one", "two", "complete"));
    EXPECT_EQ(value, 1);

    journal.clear();
    const Tween forever = Ramp(value, 1).SetLoops(Tween::Forever).OnComplete(Note("complete"));
    Wait(0.5f);
    // An endless loop has no end to jump to, so its OnComplete stays silent.
    forever.Complete();
    EXPECT_FALSE(forever.IsActive());
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndPausedOnesWait) {
    world.FrameClock().SetTimeScale(0);
    tweens.DelayedCall(0.2f, Note("game"));
    tweens.DelayedCall(0.2f, Note("real")).SetUnscaled();
    const Tween paused = tweens.DelayedCall(0.2f, Note("paused")).SetUnscaled();
    paused.SetPaused(true);
    Wait(0.3f);
    EXPECT_THAT(journal, ElementsAre("real"));
    // The pause held the whole delay back, so the callback comes within the wait that follows.
    paused.SetPaused(false);
    Wait(0.3f);
    EXPECT_THAT(journal, ElementsAre("real", "paused"));
}

TEST_F(TweenTest, PunchAndShakeStayInReachAndComeBackToWhereTheyBegan) {
    Object& target = NewObject("Target");
    target.SetLocalPosition({1, 2, 3});
    tweens.PunchPosition(target, {1, 0, 0}, 0.5f, 4);
    float furthest = 0;
    // The frames must cover more than the 0.5 s, since the exact comparison afterwards needs a
    // finished tween.
    for (int frame = 0; frame < 35; ++frame) {
        Step();
        furthest = std::max(furthest, target.LocalPosition().x - 1);
        EXPECT_FLOAT_EQ(target.LocalPosition().y, 2);
    }
    // The lower bound proves a real swing, and the upper one that it stays within the given offset
    // of 1.
    EXPECT_GT(furthest, 0.6f);
    EXPECT_LE(furthest, 1);
    EXPECT_EQ(target.LocalPosition(), Vec3(1, 2, 3));

    tweens.ShakePosition(target, {0.5f, 0.5f, 0}, 0.5f, 20);
    bool moved = false;
    for (int frame = 0; frame < 35; ++frame) {
        Step();
        const Vec3 offset = target.LocalPosition() - Vec3(1, 2, 3);
        // A shake that did nothing would pass the limits below, so the test also records that the
        // target moved.
        moved = moved || offset != Vec3(0);
        EXPECT_LE(std::abs(offset.x), 0.5f);
        EXPECT_LE(std::abs(offset.y), 0.5f);
        EXPECT_EQ(offset.z, 0);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(target.LocalPosition(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace Testing
