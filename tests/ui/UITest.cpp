/*
 * Drives the window mediator through opening, closing, menu replacement, flying icons and point
 * mapping, over the fixture's in-memory templates. The fixture class subscribes to the open and
 * closed events and writes them to a journal, so a test can check their order and count as well as
 * the state of the windows. ConstructUI has to run before a window can open, which one test checks
 * by calling too early. Loads and destruction finish in later frames, so Step lets those happen
 * and Wait lets the fades run out.
 */
#include "ui/UI.h"

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/platform/Report.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "ui/IUIFactory.h"
#include "ui/flying/FlyingItem.h"
#include "ui/flying/UIFlyingItems.h"

namespace CodeBase {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UITest : public Testing::UIFixture {
protected:
    UITest() {
        ui.OnWindowOpen.Add(&application, [this](UIWindow& window) { Note("open", window); });
        ui.OnWindowClosed.Add(&application, [this](UIWindow& window) { Note("closed", window); });
    }

    void Note(const char* what, const UIWindow& window) {
        // Entries read like "open Settings": the event, a space and the name of the window's key.
        journal.push_back(std::string(what) + " " + std::string(Engine::NameOf(window.ID())));
    }

    std::vector<std::string> journal;
};

TEST_F(UITest, AWindowOpensAndClosesAnimatedAndStaysOpenUntilItsObjectIsGone) {
    ConstructUI();
    UIWindow& window = Open(eUIWindows::Settings, false, false);
    // The plain reference dangles once the object is destroyed, while the Ref then tests false, so
    // the check after the fade goes through the Ref.
    const Engine::Ref<UIWindow> alive = window;
    EXPECT_EQ(window.ID(), eUIWindows::Settings);
    EXPECT_EQ(window.Self().Parent(), &ui.WindowsContainer());
    EXPECT_LT(Opacity(window), 1);
    Wait(0.2f);
    EXPECT_EQ(Opacity(window), 1);

    ui.CloseAll(eUIWindows::Settings, false);
    Step();
    EXPECT_TRUE(ui.IsOpen(eUIWindows::Settings)) << "while it fades out";
    // The two answers differ during the fade: the window itself counts as closed from the call on,
    // while the mediator reports it open until its object is gone.
    EXPECT_FALSE(window.IsOpen());
    Wait(0.2f);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(ui.IsOpen(eUIWindows::Settings));
    EXPECT_THAT(journal, ElementsAre("open Settings", "closed Settings"));
}

TEST_F(UITest, AWindowOpensAndClosesAtOnce) {
    ConstructUI();
    UIWindow& window = Open(eUIWindows::Settings, false, true);
    EXPECT_EQ(Opacity(window), 1);
    EXPECT_EQ(window.Self().LocalScale(), Engine::Vec3(1));

    ui.CloseAll(eUIWindows::Settings, true);
    // No step has run since the call, so the jump to zero opacity happens inside CloseAll; the
    // object itself goes in the next step.
    EXPECT_EQ(Opacity(window), 0);
    EXPECT_TRUE(ui.IsOpen(eUIWindows::Settings)) << "until the end of the frame";
    Step();
    EXPECT_FALSE(ui.IsOpen(eUIWindows::Settings));
    EXPECT_THAT(journal, ElementsAre("open Settings", "closed Settings"));
}

TEST_F(UITest, AWindowBeingLoadedIsNotOpenAndEveryDestroyedWindowIsReportedOnce) {
    ConstructUI();
    ui.OpenWindow(eUIWindows::Completed, false, true);
    EXPECT_FALSE(ui.IsOpen(eUIWindows::Completed));
    Step();
    ASSERT_TRUE(ui.IsOpen(eUIWindows::Completed));

    // The object is destroyed behind the mediator's back and then closed through it as well. The
    // journal must still hold a single "closed" entry for the window.
    ui.GetWindow(eUIWindows::Completed)->Self().Destroy();
    ui.CloseAll(eUIWindows::Completed, true);
    Step(2);
    EXPECT_FALSE(ui.IsOpen(eUIWindows::Completed));
    EXPECT_THAT(journal, ElementsAre("open Completed", "closed Completed"));
}

TEST_F(UITest, TwoOpensOfAnOverlayBeforeItsLoadMakeTwoWindowsThatCloseAllClosesTheLaterFirst) {
    ConstructUI();
    ui.OpenWindow(eUIWindows::Settings, false, true);
    // The first load is still pending, so this call finds no open window to reuse and a second one
    // is made.
    ui.OpenWindow(eUIWindows::Settings, false, true);
    Step();
    const Engine::Ref<UIWindow> first = ui.GetWindow(eUIWindows::Settings);
    std::vector<const UIWindow*> closed;
    for (UIWindow* window : ui.WindowsContainer().FindAllInChildren<UIWindow>()) {
        // Each handler captures its own window pointer by value and the shared list by reference,
        // so the list records the order in which the windows close.
        window->OnClose.Add(&application, [&closed, window] { closed.push_back(window); });
    }
    ASSERT_EQ(closed.capacity(), 0u);

    ui.CloseAll(eUIWindows::Settings, true);
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed.back(), first.Get()) << "the one registered first, which GetWindow gives, goes last";
    // Both windows are closed but their objects still exist, as no step has run, so this call does
    // meet them again.
    ui.CloseAll(eUIWindows::Settings, true);
    EXPECT_EQ(closed.size(), 2u) << "closing again does nothing";
}

TEST_F(UITest, AMenuOpenedAtOnceReplacesTheMenuAtOnceAndAnAnimatedOneLetsItFadeOut) {
    ConstructUI();
    UIWindow& settings = Open(eUIWindows::Settings, false, true);
    UIWindow& main = Open(eUIWindows::MainMenu, true, true);
    const Engine::Ref<UIWindow> mainAlive = main;
    // The synchronous form returns the window without a step, which lets the next line see the old
    // menu before a frame has passed.
    UIWindow& hud = *ui.OpenWindowSync(eUIWindows::HUD, true, true);
    EXPECT_EQ(Opacity(main), 0) << "the menu jumps to its closed state";
    Step();
    EXPECT_FALSE(mainAlive) << "and goes in the same step";
    EXPECT_TRUE(settings.IsOpen()) << "menus leave overlays alone";

    // Opened with now false, so the outgoing menu fades as well: the flag of the new menu decides
    // how the old one leaves.
    UIWindow& completed = Open(eUIWindows::Completed, true, false);
    EXPECT_FALSE(hud.IsOpen());
    EXPECT_GT(Opacity(hud), 0) << "fading out";
    EXPECT_LT(Opacity(completed), 1) << "while the new one fades in";
    Wait(0.2f);
    EXPECT_FALSE(ui.IsOpen(eUIWindows::HUD));

    ui.CloseCurrentMenu(true);
    Step();
    EXPECT_FALSE(ui.IsOpen(eUIWindows::Completed));
    // No menu is left for this second call; the overlay must not be taken in its place.
    ui.CloseCurrentMenu(true);
    EXPECT_TRUE(settings.IsOpen());
}

TEST_F(UITest, OfTwoMenusOpenedTogetherTheOneWhoseLoadCompletesLastStays) {
    ConstructUI();
    ui.OpenWindow(eUIWindows::Completed, true, true);  // loads over the next frame
    ui.OpenWindow(eUIWindows::MainMenu, true, true);   // warmed up, so it opens at once
    EXPECT_TRUE(ui.IsOpen(eUIWindows::MainMenu));
    // Completed was asked for first but arrives last, and on arrival it replaces MainMenu. The
    // order of the calls does not decide which menu stays.
    Step(2);
    EXPECT_FALSE(ui.IsOpen(eUIWindows::MainMenu));
    EXPECT_TRUE(ui.GetWindow(eUIWindows::Completed)->IsOpen());
}

TEST_F(UITest, AnAwaitedMenuAlsoClosesAMenuThatOpenedDuringItsLoad) {
    ConstructUI();
    Open(eUIWindows::HUD, true, true);
    const Engine::Task<Engine::Ref<UIWindow>> completed = ui.OpenWindowAsync(eUIWindows::Completed, true, true);
    EXPECT_FALSE(ui.GetWindow(eUIWindows::HUD)->IsOpen()) << "closed before the load";
    // This menu opens while Completed is still loading, after the awaited call has already closed
    // HUD. It goes only if the awaited form closes the current menu once more when its load ends.
    ui.OpenWindow(eUIWindows::MainMenu, true, true);
    ASSERT_TRUE(ui.GetWindow(eUIWindows::MainMenu)->IsOpen());
    Step(2);
    EXPECT_FALSE(ui.IsOpen(eUIWindows::MainMenu));
    EXPECT_TRUE(completed.Result()->IsOpen());
}

TEST_F(UITest, NothingOpensBeforeTheRootAndAMissingOrWindowlessTemplateFailsAndLeavesNothing) {
    bool called = false;
    ui.OpenWindow(eUIWindows::Settings, false, true, [&](UIWindow&) { called = true; });
    // A refused awaited open still completes: the task succeeds and holds an empty result, so
    // callers have to test the result and not the task.
    const auto refused = ui.OpenWindowAsync(eUIWindows::Settings, true, true);
    EXPECT_FALSE(ui.OpenWindowSync(eUIWindows::Settings, false, true));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("no ui root"), HasSubstr("no ui root"), HasSubstr("no ui root")));
    EXPECT_TRUE(refused.HasSucceeded());
    EXPECT_FALSE(refused.Result());
    // A step is given so that a callback that was merely delayed would show up.
    Step();
    EXPECT_FALSE(called);

    ConstructUI();
    // Counted before the failing opens, so that an object left behind by the windowless template
    // would change the number.
    const std::size_t before = ui.WindowsContainer().Children().size();
    ui.OpenWindow(eUIWindows::RateUs, true, true);
    ui.OpenWindow(eUIWindows::Debug, false, true);
    Step(2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no window template for RateUs"),
                                              HasSubstr("The window template of Debug has no UIWindow")));
    EXPECT_FALSE(ui.IsOpen(eUIWindows::Debug));
    EXPECT_EQ(ui.WindowsContainer().Children().size(), before);
    // Neither the refused opens nor the failed ones may announce a window.
    EXPECT_THAT(journal, ElementsAre());
}

TEST_F(UITest, IconsFlyFromTheFactoryThroughTheRootsLayerAndAreGoneOnArrival) {
    ConstructUI();
    auto& mediator = dynamic_cast<UI&>(ui);
    int arrived = 0;
    mediator.PlayFlyingItem(eUIFlyingItems::GoldRewardFly, {100, 100, 0}, {400, 800, 0}, 2,
                            [&](FlyingItem&) { ++arrived; });
    // This overload takes no callback and returns a task. Its three icons join the two above,
    // which makes five children, while arrived counts only the first two.
    const Engine::Task<> flight =
        mediator.PlayFlyingItem(eUIFlyingItems::GoldRewardFly, {100, 100, 0}, {400, 800, 0}, 3);
    EXPECT_EQ(ui.FlyingItems().Self().Children().size(), 5u);
    Wait(1.5f);
    EXPECT_EQ(arrived, 2);
    EXPECT_TRUE(flight.HasSucceeded());
    EXPECT_TRUE(ui.FlyingItems().Self().Children().empty());
}

TEST_F(UITest, ScriptedPlayIsToldTheKeysOfTheWindowsThatAreOpen) {
    auto& report = world.AddSystem<Engine::Report>();
    ConstructUI();
    Open(eUIWindows::HUD, true, true);
    Open(eUIWindows::Settings, false, true);
    EXPECT_EQ(report.Read("windows"), Engine::ReportValue(std::vector<std::string>{"HUD", "Settings"}));
    // Closed with its fade, so the object still exists when the report is read, yet its key is
    // already missing.
    ui.CloseAll(eUIWindows::Settings, false);
    EXPECT_EQ(report.Read("windows"), Engine::ReportValue(std::vector<std::string>{"HUD"})) << "closing counts";
}

TEST_F(UITest, ScenePointsMapOntoTheUIPlaneInScreenPixelsThroughARealCamera) {
    ConstructUI();
    Engine::Object& eye = NewObject("SceneCamera");
    eye.SetPosition({2, 3, -10});
    // Turned about two axes and moved off the origin, so that a mapping that ignored the camera's
    // position or rotation would miss.
    eye.SetRotation(Engine::Euler({10, 15, 0}));
    auto& camera = eye.Add<Engine::Camera>();
    ui.SetSceneCamera(camera);
    Step();

    const Engine::Vec3 near = eye.Position() + eye.Forward() * 4.0f + eye.Up() * 0.5f;
    // Five times as far along the same ray: near is 4 forward and 0.5 up, so far is 20 forward and
    // 2.5 up. Both must land on the same UI point.
    const Engine::Vec3 far = eye.Position() + (near - eye.Position()) * 5.0f;
    const Engine::Vec3 onScreen = camera.WorldToScreenPoint(near);
    const Engine::Vec3 uiPoint = ui.ScenePointToUIPoint(near);
    EXPECT_NEAR(uiPoint.x, onScreen.x, 0.01f) << "the screen canvas's world is screen pixels";
    EXPECT_NEAR(uiPoint.y, onScreen.y, 0.01f);
    EXPECT_NEAR(uiPoint.z, ui.WindowsContainer().Position().z, 0.01f);
    const Engine::Vec3 farPoint = ui.ScenePointToUIPoint(far);
    EXPECT_NEAR(farPoint.x, uiPoint.x, 0.01f) << "only the line of sight counts";
    EXPECT_NEAR(farPoint.y, uiPoint.y, 0.01f);

    const Engine::Vec3 viewport = camera.WorldToViewportPoint(near);
    const Engine::Vec3 fromViewport = ui.ViewportPointToUIPoint(Engine::Vec2(viewport));
    EXPECT_NEAR(fromViewport.x, uiPoint.x, 0.01f);
    EXPECT_NEAR(fromViewport.y, uiPoint.y, 0.01f);

    // The depth of near was lost on the way to the UI plane, so the returned point may lie
    // elsewhere on the ray. It is compared on the screen and not in the scene.
    const Engine::Vec3 back = ui.UIPointToScenePoint(uiPoint);
    const Engine::Vec3 backOnScreen = camera.WorldToScreenPoint(back);
    EXPECT_NEAR(backOnScreen.x, onScreen.x, 0.05f) << "back onto the same line of sight";
    EXPECT_NEAR(backOnScreen.y, onScreen.y, 0.05f);
}

}  // namespace
}  // namespace CodeBase
