/*
 * Plays the tutorial levels with a real character and checks when prompts show, when time stops
 * and when it runs again. The fixture binds a small UI mediator and the registry in a
 * sub-container, which is passed to the tutorials it spawns. A tutorial opens its window through
 * that mediator, and the tests press, step and release, then read the window, the moving foot and
 * the time scale. The time scale is global, so it outlives a test unless it is put back.
 */
#include <functional>

#include "character/CharacterFixture.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "core/registry/IGameRegistry.h"
#include "core/states/GameStates.h"
#include "engine/canvas/CanvasPointers.h"
#include "engine/canvas/Groups.h"
#include "ui/UIComponents.h"
#include "ui/widgets/UIShowHide.h"
#include "ui/windows/UIWindow.h"
#include "world/tutorials/TutorialLevels.h"
#include "world/tutorials/UILevel1Window.h"

namespace CodeBase {
namespace {

using State = eTargetsMovementState;

/// Opens the lesson window from the game's own template, at once, and closes what it opened.
class TutorialUI final : public IUIMediator {
public:
    // Counts the calls for any key, but makes a window for the lesson's key alone; other keys get
    // the current window, which may be null. The completion is fulfilled before the task is
    // returned, so the caller has its window without waiting for a frame.
    Engine::Task<Engine::Ref<UIWindow>> OpenWindowAsync(eUIWindows key, bool, bool) override {
        ++Opened;
        if (key == eUIWindows::Level1Tutorial) {
            Window = &Make();
            Window->Open(true);
        }
        Engine::Completion<Engine::Ref<UIWindow>> done;
        done.Complete(Window);
        return done.AsTask();
    }
    void CloseAll(eUIWindows key, bool now) override {
        if (key == eUIWindows::Level1Tutorial && Window) Window->Close(now, true);
    }

    Engine::Task<> Construct() override { return {}; }
    void SetSceneCamera(Engine::Camera&) override {}
    void OpenWindow(eUIWindows, bool, bool, OnOpenCallback) override {}
    Engine::Ref<UIWindow> OpenWindowSync(eUIWindows, bool, bool) override { return {}; }
    void CloseCurrentMenu(bool) override {}
    Engine::Vec3 UIPointToScenePoint(Engine::Vec3 point) override { return point; }
    Engine::Vec3 ScenePointToUIPoint(Engine::Vec3 point) override { return point; }
    Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger() override { return {}; }
    // A reference has no empty value to return, so a tutorial that asks for this ends in an error.
    Engine::Object& WindowsContainer() override { throw Engine::Error("no windows container here"); }
    UIFlyingItems& FlyingItems() override { throw Engine::Error("no flying items here"); }
    Engine::Vec3 ViewportPointToUIPoint(Engine::Vec2 point) override { return {point, 0}; }
    bool IsOpen(eUIWindows key) override { return key == eUIWindows::Level1Tutorial && Window; }
    Engine::Ref<UIWindow> GetWindow(eUIWindows) override { return Window; }

    // Has to be set before a tutorial is made, as that opens the window. A test may replace it to
    // spawn the window elsewhere.
    std::function<UIWindow&()> Make;
    // Not cleared on closing: the tests rely on the reference turning false once the window's
    // object is gone, and let frames pass before they look.
    Engine::Ref<UIWindow> Window;
    int Opened = 0;
};

/// A real character on long ground, its run started, and a tutorial of the level built by the test.
class TutorialTest : public Testing::CharacterTest {
protected:
    TutorialTest() {
        RegisterUIComponents(world.Types());
        Ground(-3, 30);
        ui.Make = [this]() -> UIWindow& { return Spawn(R"({"template": "windows/Level1Tutorial"})").Get<UIWindow>(); };
        Engine::Container& services = world.AllScenes().ProjectServices().CreateSubContainer();
        services.BindInstance<IUIMediator>(ui);
        services.BindInstance<IGameRegistry>(registry);
        _services = &services;
        registry.RegisterMainCharacter(&MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 2));
        machine.Enter<PlayingState>();
    }

    // A test can end while time is stopped, and a scale of 0 would hold up the tests after it.
    ~TutorialTest() override { Engine::Time().SetTimeScale(1); }

    // `components` is pasted into the JSON as it stands, so it has to be the inside of an object
    // and include `T`. Anchor1 lies within the first strides at x 2.4; Anchor2, at 60, is out of
    // reach.
    template <class T>
    T& MakeTutorial(std::string components) {
        Object& made = Spawn(R"({"components": {)" + components + R"(}, "children": [
            {"name": "Anchor1", "position": [2.4, 0.5, 0]}, {"name": "Anchor2", "position": [60, 0.5, 0]}]})",
                             {.Services = _services});
        // Gives the tutorial a frame to start and open its window, which the tests read right
        // after.
        Step();
        return made.Get<T>();
    }

    // Needs an open window, as the reference is followed unchecked.
    UILevel1Window& Window() { return ui.Window->Get<UILevel1Window>(); }
    bool IsFrozen() const { return Engine::Time().TimeScale() == 0; }
    StiltsTargetsMover& Mover() const { return character->TargetsMover(); }
    /// Frames until time stands still, or `seconds` of frames pass.
    void WaitForFreeze(float seconds = 3) {
        // Three seconds are 180 frames. Running out of them is no failure here, so callers assert
        // `IsFrozen` themselves.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !IsFrozen(); ++frame) Step();
    }

    TutorialUI ui;
    GameRegistry registry;

private:
    Engine::Container* _services = nullptr;
};

TEST_F(TutorialTest, TheHoldPromptShowsBeforeEachOfThreeStepsAndGoesAsThePressStartsOne) {
    MakeTutorial<TutorialLevel1>(R"("TutorialLevel1": {"_anchor1": "Anchor1"})");
    ASSERT_TRUE(ui.Window);
    for (int lesson = 0; lesson < 3; ++lesson) {
        Step();
        EXPECT_TRUE(Window().HoldArea().IsShown()) << "lesson " << lesson;
        Press();
        Step(2);
        EXPECT_EQ(Mover().CurrentState(), State::Moving);
        EXPECT_FALSE(Window().HoldArea().IsShown()) << "lesson " << lesson;
        // The press is held on, to give a freeze the time to show.
        Wait(0.2f);
        EXPECT_FALSE(IsFrozen()) << "time runs on throughout the first level";
        Release();
        WaitForLanding();
    }
    Wait(0.5f);
    EXPECT_FALSE(ui.Window) << "closed after the third step";
    // A single opening means that one window served all three steps.
    EXPECT_EQ(ui.Opened, 1);
}

TEST_F(TutorialTest, TheSecondLevelStopsTimeJustPastTheMarkAndFadesInTheReleasePromptUntilTheRelease) {
    auto& tutorial =
        MakeTutorial<TutorialLevel2>(R"("TutorialLevel2": {"_anchor1": "Anchor1", "_safeArea1": [-0.3, 2]})");
    Press();
    WaitForFreeze();
    ASSERT_TRUE(IsFrozen());
    EXPECT_TRUE(tutorial.IsNearAnchor(1));
    const float frozenAt = Mover().CurrentMovingTargetPosition().x;
    // Frames go on at a time scale of 0, which tells the two clocks apart: the swing must not
    // move, while the prompt must finish its fade.
    Wait(0.6f);
    EXPECT_FLOAT_EQ(Mover().CurrentMovingTargetPosition().x, frozenAt) << "the swing stands still";
    EXPECT_FLOAT_EQ(Window().ReleaseArea().Get<Engine::CanvasGroup>().Alpha, 1) << "the prompt fades in on real time";

    Release();
    Step(2);
    EXPECT_EQ(Engine::Time().TimeScale(), 1);
    EXPECT_FALSE(Window().ReleaseArea().IsShown());
    WaitForLanding();
    EXPECT_TRUE(tutorial.IsAnchorCompleted(1));
    EXPECT_NEAR(character->GetFurthestTarget().Position().x, frozenAt, 0.3f) << "it lands where it was let go";
}

TEST_F(TutorialTest, AnEarlyLandingInTheSafeAreaLearnsTheLessonSoTheNextSwingPastTheMarkGoesOn) {
    // Measured from the mark at 2.4, this area reaches from -0.6 to 2.4, so the short swing of 0.1
    // s comes down inside it.
    auto& tutorial =
        MakeTutorial<TutorialLevel2>(R"("TutorialLevel2": {"_anchor1": "Anchor1", "_safeArea1": [-3, 0]})");
    Press();
    Wait(0.1f);
    Release();
    WaitForLanding();
    EXPECT_TRUE(tutorial.IsAnchorCompleted(1));
    // Needed for the second half: with the foot already past the mark, the next swing would not
    // cross it and the missing freeze would prove nothing.
    ASSERT_LT(character->GetFurthestTarget().Position().x, 2.4f) << "the lesson goes on behind the mark";

    Press();
    Wait(1.5f);
    EXPECT_FALSE(IsFrozen());
    EXPECT_GT(Mover().CurrentMovingTargetPosition().x, 2.7f) << "the swing went past the mark";
    EXPECT_FALSE(ui.Window) << "with the mark behind, the lessons are over";
}

TEST_F(TutorialTest, TheThirdLevelStopsTimeAtAFullStrideFarFromAnyMark) {
    // With the mark at 60, the freeze can't come from being near it, which leaves the length of
    // the stride.
    MakeTutorial<TutorialLevel3>(R"("TutorialLevel3": {"_anchor1": "Anchor2"})");
    EXPECT_TRUE(Window().HoldArea().IsShown());
    Press();
    WaitForFreeze();
    ASSERT_TRUE(IsFrozen());
    // The stride is measured from the standing foot to the swinging one. The bound of 0.9 leaves
    // room for time to stop a little short of the longest step.
    const float ahead = Mover().CurrentMovingTargetPosition().x - Mover().SupportTargetPosition().x;
    EXPECT_GT(ahead, 0.9f * character->MaxStepDistance());
    EXPECT_FALSE(Window().HoldArea().IsShown());
    EXPECT_TRUE(Window().ReleaseArea().IsShown());
    Release();
    Step(2);
    EXPECT_EQ(Engine::Time().TimeScale(), 1);
    WaitForLanding();
    EXPECT_FALSE(character->IsDead());
}

TEST_F(TutorialTest, AChangeOfStateOrTheTutorialsEndDuringAFreezeStartsTimeAgainAndClosesTheWindow) {
    // Both rounds use the same character, so the second starts from where the first one's strides
    // ended.
    for (const bool destroy : {false, true}) {
        auto& tutorial = MakeTutorial<TutorialLevel3>(R"("TutorialLevel3": {"_anchor1": "Anchor2"})");
        Press();
        WaitForFreeze();
        ASSERT_TRUE(IsFrozen());
        if (destroy) {
            tutorial.Self().Destroy();
        } else {
            // The machine is in this state already; entering it again has to end the lesson all
            // the same.
            machine.Enter<PlayingState>();
        }
        Step();
        EXPECT_EQ(Engine::Time().TimeScale(), 1) << (destroy ? "destroyed" : "state change");
        Release();
        Wait(0.5f);
        EXPECT_FALSE(ui.Window) << (destroy ? "destroyed" : "state change");

        // Nothing of the stopped lessons stops the next stride.
        Press();
        Wait(1.5f);
        EXPECT_FALSE(IsFrozen());
        Release();
        WaitForLanding();
        // After a state change the tutorial object still exists. It goes before the next round
        // makes its own, and the step lets the removal take effect.
        if (!destroy) tutorial.Self().Destroy();
        Step();
    }
}

TEST_F(TutorialTest, TheLessonWindowOpensWithBothPromptsClearAndLetsEveryPressThroughToTheStep) {
    Object& screen = Spawn(R"({"components": {"CanvasRect": {}, "Canvas": {}}})");
    // Puts the window under a canvas, so that its parts can be hit at all. Replaced before
    // `MakeTutorial`, which opens the window.
    ui.Make = [this, &screen]() -> UIWindow& {
        return Spawn(R"({"template": "windows/Level1Tutorial"})", {.Parent = &screen}).Get<UIWindow>();
    };
    MakeTutorial<TutorialLevel2>(R"("TutorialLevel2": {"_anchor1": "Anchor1"})");
    for (UIShowHide* area : {&Window().HoldArea(), &Window().ReleaseArea()}) {
        EXPECT_FLOAT_EQ(area->Get<Engine::CanvasGroup>().Alpha, 0) << "clear until a lesson shows it";
        // Shown at once, because a hidden prompt would let presses through whatever its parts do.
        area->Show(true);
    }
    Step();
    for (const char* part : {"HoldArea/Ring", "HoldArea/Finger", "HoldArea/Text", "ReleaseArea/Ring"}) {
        const Object* shown = ui.Window->Self().FindObject(part);
        ASSERT_NE(shown, nullptr) << part;
        EXPECT_FALSE(Engine::IsOverCanvas(Vec2(shown->Position()))) << part;
    }
}

}  // namespace
}  // namespace CodeBase
