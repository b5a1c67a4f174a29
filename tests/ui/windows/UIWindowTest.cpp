/*
 * Drives a window of the UI kit through opening and closing and checks the order of its events,
 * its opacity and its scale. Each test spawns a fresh window whose four open and close events
 * write into a shared journal, so one ordered list shows both which events came and when. Opacity
 * is read from the window's canvas group and scale from its own transform, which lets a transition
 * be followed frame by frame. The fake state machine stands in for the game's, so that a closer
 * can be triggered without running any state.
 */
#include "ui/windows/UIWindow.h"

#include <string>
#include <vector>

#include "core/states/IGameStateMachine.h"
#include "engine/canvas/Effects.h"
#include "engine/canvas/Groups.h"
#include "engine/scene/Clock.h"
#include "support/WorldTest.h"
#include "ui/UIComponents.h"
#include "ui/windows/UIWindowAnimations.h"
#include "ui/windows/UIWindowClosers.h"

namespace CodeBase {
namespace {

using testing::ElementsAre;

/// Raises `OnEnter` with one state on every entry, which is all a window's closer listens to.
class FakeStateMachine final : public IGameStateMachine {
public:
    struct State final : IExitableGameState {
        void Exit() override {}
    };

    // The way in for tests, since EnterState is protected. The type is the same on each call, so a
    // second call counts as entering the same kind of state again.
    void EnterAny() { EnterState(Engine::TypeKey::Of<State>()); }
    IExitableGameState* ActiveState() const override { return nullptr; }

protected:
    // The key is ignored and no active state is recorded; listeners just get the one state object
    // held here.
    void EnterState(Engine::TypeKey) override { OnEnter(_state); }
    Engine::TypeKey ActiveStateType() const override { return Engine::TypeKey::Of<State>(); }
    bool IsActiveKindOf(Engine::TypeKey) const override { return false; }

private:
    State _state;
};

class UIWindowTest : public Testing::WorldTest {
protected:
    UIWindowTest() {
        // Types and the state machine must be in place before the first spawn, as the window's
        // components are made from the one and may ask for the other.
        RegisterUIComponents(world.Types());
        world.AllScenes().ProjectServices().BindInstance<IGameStateMachine>(states);
    }

    /// A window of the kit on a screen canvas; `extra` adds components to the window.
    UIWindow& SpawnWindow(const std::string& extra = "") {
        // The extra text lands between the braces of the window's components, so it must be
        // comma-separated members without a trailing comma. Left empty, it adds nothing.
        Engine::Object& canvas = Spawn(R"({"components": {"CanvasRect": {}, "Canvas": {}}, "children": [
            {"name": "Window", "template": "ui/Window", "components": {)" +
                                       extra + R"(}, "children": [
                {"name": "Decor", "components": {"Image": {}, "Shadow": {}}},
                {"name": "Elsewhere"}]}]})");
        UIWindow& window = canvas.FindObject("Window")->Get<UIWindow>();
        // These listeners go in before any that a test adds itself, so a test's own entry for the
        // same event comes after them in the journal.
        window.OnOpen.Add(&window, [this] { journal.push_back("window open"); });
        window.OnClose.Add(&window, [this] { journal.push_back("window close"); });
        Animations(window).OnOpen.Add(&window, [this] { journal.push_back("animations open"); });
        Animations(window).OnClose.Add(&window, [this] { journal.push_back("animations close"); });
        return window;
    }

    static UIWindowAnimations& Animations(const UIWindow& window) { return window.Get<UIWindowAnimations>(); }
    static float Opacity(const UIWindow& window) { return window.Get<Engine::CanvasGroup>().Alpha; }
    static float Scale(const UIWindow& window) { return window.Self().LocalScale().x; }

    FakeStateMachine states;
    std::vector<std::string> journal;
};

TEST_F(UIWindowTest, AWindowIsClosedUntilOpenedAndOpensAtOnceWithoutTheAnimationsEvents) {
    UIWindow& window = SpawnWindow();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(Opacity(window), 0);
    EXPECT_FLOAT_EQ(Scale(window), 0.95f);
    EXPECT_EQ(window.ContentParent(), window.Self().FindObject("Content")->Find<Engine::CanvasRect>());

    // Opening at once skips the transition: the exact end values hold without a Step, and the
    // animations' own event is not raised.
    window.Open(true);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(Opacity(window), 1);
    EXPECT_EQ(Scale(window), 1);
    window.Open(false);
    EXPECT_THAT(journal, ElementsAre("window open")) << "opening an open window does nothing";
}

TEST_F(UIWindowTest, AnAnimatedOpenFadesInOverHalfItsTimeSwellsPastItsScaleAndSettlesOnItInRealTime) {
    // With game time stopped, any progress seen below can only come from real time.
    world.FrameClock().SetTimeScale(0);
    Step();
    UIWindow& window = SpawnWindow();
    window.Open(false);
    EXPECT_THAT(journal, ElementsAre("animations open", "window open"));
    EXPECT_GT(Opacity(window), 0) << "the first step runs at once";

    float widest = 0;
    for (int frame = 0; frame < 5; ++frame) {  // 0.083 s of the 0.15
        Step();
        widest = std::max(widest, Scale(window));
    }
    // The fade has half of 0.15 s, that is 0.075 s, so it is over after these five frames while
    // the scale still moves.
    EXPECT_EQ(Opacity(window), 1);
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        widest = std::max(widest, Scale(window));
    }
    // The scale travels 0.05 from 0.95, so a peak of 28/27 of the way is about 1.00185, just past
    // the opened scale of 1.
    EXPECT_NEAR(widest, 0.95f + 0.05f * 28 / 27, 0.0002f) << "the curve peaks at 28/27 of the way";
    EXPECT_EQ(Scale(window), 1) << "ends on the opened scale, with the game paused";
}

/// Opening when true, closing when false.
class UIWindowSlowFrameTest : public UIWindowTest, public testing::WithParamInterface<bool> {};

TEST_P(UIWindowSlowFrameTest, OneLongFrameEndsTheTransitionOnItsExactValues) {
    UIWindow& window = SpawnWindow(R"("UIWindowAnimations": {"_openTime": 0.01, "_closeTime": 0.01})");
    // A close needs an open window to start from, and opening at once leaves no transition
    // running.
    if (!GetParam()) window.Open(true);
    // The long step comes before the request: a transition takes its first step inside the call,
    // with the time of the current frame, so it ends there and needs no further Step.
    world.Step(0.1);  // ten times the transition
    GetParam() ? window.Open(false) : window.Close(false, false);
    EXPECT_EQ(Opacity(window), GetParam() ? 1 : 0);
    EXPECT_FLOAT_EQ(Scale(window), GetParam() ? 1 : 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Transitions, UIWindowSlowFrameTest, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Open" : "Close"); });

TEST_F(UIWindowTest, AnAnimatedCloseFadesOutThenCallsBackAndDestroysInRealTime) {
    UIWindow& window = SpawnWindow();
    window.Open(true);
    // The reference turns false once the window is destroyed, and from then on the plain reference
    // must not be used.
    const Engine::Ref<UIWindow> alive = window;
    int callbacks = 0;
    window.Close(false, true, [&](UIWindow& closed) {
        EXPECT_EQ(&closed, alive.Get());
        ++callbacks;
    });
    // The events come as the close starts, and the window already counts as closed; the callback
    // and the destruction wait for the fade.
    EXPECT_THAT(journal, ElementsAre("window open", "animations close", "window close"));
    EXPECT_FALSE(window.IsOpen());
    // Its callback would raise the same counter, so a count of 1 at the end shows that this
    // request was dropped.
    window.Close(false, true, [&](UIWindow&) { ++callbacks; });

    Wait(0.05f);
    EXPECT_NEAR(Opacity(window), 0.5f, 0.1f);
    EXPECT_EQ(callbacks, 0);
    Wait(0.1f);
    EXPECT_EQ(callbacks, 1) << "the second close did nothing";
    EXPECT_FALSE(alive);
}

TEST_F(UIWindowTest, AWindowClosedAtOnceCallsBackAndAsksForDestructionBeforeItsCloseEvent) {
    UIWindow& window = SpawnWindow();
    window.Open(true);
    // Destruction is only asked for here and no Step follows, so the window can still be read in
    // this listener and after the close.
    window.OnClose.Add(&window, [&] { journal.push_back(window.Self().IsPendingDestruction() ? "pending" : "alive"); });
    window.Close(true, true, [this](UIWindow&) { journal.push_back("callback"); });
    EXPECT_THAT(journal, ElementsAre("window open", "callback", "window close", "pending"));
    EXPECT_EQ(Opacity(window), 0);
}

TEST_F(UIWindowTest, AKeptWindowReopensAndACloseDuringTheOpenStartsFromWhereTheOpenGot) {
    UIWindow& window = SpawnWindow();
    window.Open(false);
    // Three frames are 0.05 s of the 0.15 s open, so both values are still on their way when the
    // close comes.
    Step(3);
    const float opacity = Opacity(window);
    const float scale = Scale(window);
    ASSERT_GT(opacity, 0.5f);
    window.Close(false, false);
    EXPECT_LT(Opacity(window), opacity);
    EXPECT_GT(Opacity(window), opacity / 2) << "one step of the close from the partly open state";
    EXPECT_LT(Scale(window), scale);
    Wait(0.2f);
    EXPECT_EQ(Opacity(window), 0);
    window.Open(true);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(Opacity(window), 1);
}

TEST_F(UIWindowTest, TheStateCloserClosesOnEveryStateChangeWhileEnabled) {
    // Closing at once lets the test check the result without a Step, and not destroying keeps the
    // window for the second opening.
    UIWindow& window = SpawnWindow(R"("UIWindowCloser": {"_closeNow": true, "_destroy": false})");
    window.Open(true);
    window.Get<UIWindowCloser>().SetEnabled(false);
    states.EnterAny();
    EXPECT_TRUE(window.IsOpen());

    window.Get<UIWindowCloser>().SetEnabled(true);
    states.EnterAny();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(Opacity(window), 0) << "at once";
    window.Open(true);
    states.EnterAny();
    EXPECT_FALSE(window.IsOpen()) << "the same kind of state again";
}

TEST_F(UIWindowTest, TheCloseHooksDestroyTheirObjectsAndSwitchShadowsOffAsTheCloseStarts) {
    // Decor is in both lists: it loses its shadow and is destroyed by the same close.
    UIWindow& window = SpawnWindow(R"(
        "UIWindowCloseObjectsDestroyer": {"_objectsToDestroy": ["Decor", "Elsewhere"]},
        "UIShadowsDisabler": {"_uiShadowComponents": ["Decor"]})");
    window.Open(true);
    const Engine::Ref<Engine::Object> elsewhere = window.Self().FindObject("Elsewhere");
    auto& shadow = window.Self().FindObject("Decor")->Get<Engine::Shadow>();
    // One listed object is gone before the close, so the destroyer has to pass over a dead entry
    // and still reach the others.
    elsewhere->Destroy();
    Step();

    window.Close(false, false);
    // Checked without a Step: the hooks act as the close starts, and the pending object and its
    // shadow can still be read.
    EXPECT_FALSE(shadow.IsEnabled());
    EXPECT_TRUE(window.Self().FindObject("Decor")->IsPendingDestruction());
}

}  // namespace
}  // namespace CodeBase
