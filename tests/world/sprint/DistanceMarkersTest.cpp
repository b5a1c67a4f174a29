/*
 * Checks the two distance markers of a sprint. The current one follows the distance in the runtime
 * progress, and the best one follows the saved record, but only when a run ends. Tests write the
 * progress values, let time pass and read the label's text, its alpha and the marker's position.
 */
#include "core/progress/PlayerProgress.h"
#include "core/progress/RuntimeProgress.h"
#include "engine/canvas/WorldText.h"
#include "world/LevelFixture.h"
#include "world/sprint/DistanceMarkers.h"

namespace CodeBase {
namespace {

class DistanceMarkersTest : public Testing::LevelTest {
protected:
    // Bound before a marker is spawned, so the markers listen to the same service whose distance
    // the tests set.
    DistanceMarkersTest() { world.AllScenes().ProjectServices().BindInstance<IRuntimeProgressService>(runtime); }

    Object& Make(const char* address) {
        Object& marker = Spawn(fmt::format(R"({{"template": "{}"}})", address));
        Step();
        return marker;
    }
    static const Engine::WorldText& Label(Object& marker) {
        return marker.FindObject("Label")->Get<Engine::WorldText>();
    }
    // The wait outlasts the fade, so the alpha has reached 0 or 1 when the caller looks.
    void RunTo(float distance) {
        runtime.PlayerProgress().CurrentSprintDistance.SetValue(distance);
        Wait(0.2f);
    }

    RuntimeProgressService runtime;
};

TEST_F(DistanceMarkersTest, TheRunsMarkerStandsAtTheFootLabelledInWholeMetresRoundedHalfToEven) {
    Object& marker = Make("sprint/DistanceMarkerCurrent");
    const DistanceMarkerFacade& facade = marker.Get<DistanceMarkerFacade>();
    struct Case {
        float Distance;
        bool Shown;
        const char* Text;
    };
    // The marker appears only beyond 1: exactly 1 is still hidden and 1.01 is shown. 2.5 gives
    // "2m" and 3.5 gives "4m", which together tell rounding to even from plain rounding up. The
    // last case shows that a visible marker hides again.
    for (const Case& at : {Case{1, false, ""}, Case{1.01f, true, "1m"}, Case{2.5f, true, "2m"}, Case{3.5f, true, "4m"},
                           Case{12.49f, true, "12m"}, Case{-3, false, ""}}) {
        RunTo(at.Distance);
        EXPECT_EQ(facade.IsShown(), at.Shown) << at.Distance;
        EXPECT_FLOAT_EQ(Label(marker).Tint.A, at.Shown ? 1 : 0) << at.Distance;
        // For a hidden marker the text and the position are not part of the check.
        if (!at.Shown) continue;
        EXPECT_EQ(Label(marker).Text(), at.Text) << at.Distance;
        EXPECT_FLOAT_EQ(marker.Position().x, at.Distance);
    }
}

TEST_F(DistanceMarkersTest, AHiddenMarkerFadesInOverAFewFramesAndAnInactiveOneIgnoresEveryCall) {
    Object& marker = Make("sprint/DistanceMarkerCurrent");
    // Hides the marker first, so that the fade below starts from nothing.
    RunTo(0.5f);
    runtime.PlayerProgress().CurrentSprintDistance.SetValue(5);
    // Sets the value without RunTo, whose wait would skip past the middle of the fade.
    Wait(0.07f);
    const float midway = Label(marker).Tint.A;
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, 0.9f);
    Wait(0.1f);
    EXPECT_FLOAT_EQ(Label(marker).Tint.A, 1);

    marker.SetActive(false);
    marker.Get<DistanceMarkerFacade>().HideNow();
    // The marker was shown before it became inactive, and HideNow must not have changed that.
    EXPECT_TRUE(marker.Get<DistanceMarkerFacade>().IsShown());
}

TEST_F(DistanceMarkersTest, TheBestMarkerStaysPutThroughARunAndMovesToTheNewBestWhenItEnds) {
    // Set before the marker is made, so it has to pick up a record that already exists.
    progress.PlayerProgress().BestSprintDistance.SetValue(40);
    Object& marker = Make("sprint/DistanceMarkerBest");
    EXPECT_EQ(Label(marker).Text(), "40m");
    EXPECT_FLOAT_EQ(marker.Position().x, 40);

    // Set changes the state and OnEnter announces it, so both are needed for the marker to hear of
    // it.
    machine.Set<SprintModePlayingState>();
    machine.OnEnter(*machine.ActiveState());
    // A record beaten during the run must not move the marker yet.
    progress.PlayerProgress().BestSprintDistance.SetValue(61.5f);
    Step();
    EXPECT_FLOAT_EQ(marker.Position().x, 40);

    machine.Set<SprintModeCompletedState>();
    machine.OnEnter(*machine.ActiveState());
    // 61.5 lies halfway, and the even neighbour is 62. The position keeps the exact distance.
    EXPECT_EQ(Label(marker).Text(), "62m");
    EXPECT_FLOAT_EQ(marker.Position().x, 61.5f);
}

TEST_F(DistanceMarkersTest, NoBestYetHidesTheBestMarkerFromTheStart) {
    // No record is set here, so the marker has to start out hidden without a fade.
    Object& marker = Make("sprint/DistanceMarkerBest");
    EXPECT_FALSE(marker.Get<DistanceMarkerFacade>().IsShown());
    EXPECT_FLOAT_EQ(Label(marker).Tint.A, 0);
}

}  // namespace
}  // namespace CodeBase
