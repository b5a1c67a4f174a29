/*
 * Checks when the rating prompt is due, how it opens after its delay, and when the caller's
 * continuation runs or is dropped. The level rule is tested alone as a table. The rest drives an
 * opener over fake windows and a fake state machine: a test asks it to open, moves the clock past
 * the delay, and then closes the window or enters a state. The continuation is counted, so a call
 * too many shows as well as a missing one.
 */
#include "sdk/adapters/RateUsOpener.h"

#include "core/assets/AssetsProvider.h"
#include "core/configs/MetaConfigs.h"
#include "core/configs/RemoteConfig.h"
#include "core/states/IGameStateMachine.h"
#include "support/WorldTest.h"
#include "ui/IUIMediator.h"
#include "ui/UIComponents.h"
#include "ui/UIFakes.h"
#include "ui/windows/UIWindow.h"

namespace Halvoro {
namespace {

using CodeBase::eUIWindows;

struct Due {
    int Level;
    int First;
    // A positive number is an interval in levels, 0 asks once at the first level, and -1 asks at
    // each level from the first on.
    int Every;
    bool IsDue;
};

TEST(RateUsLevelRule, AsksFromTheFirstLevelOnEverySoManyLevelsOnceOrEveryLevel) {
    // With first and interval both 3, levels 3, 6 and 9 are due and 4 is not. With interval 0,
    // level 3 is due and 6 no longer is. With -1, levels 3 and 4 are both due, but level 2 still
    // comes too early.
    const Due cases[] = {{2, 3, 3, false}, {3, 3, 3, true},  {4, 3, 3, false},  {6, 3, 3, true},  {9, 3, 3, true},
                         {3, 3, 0, true},  {6, 3, 0, false}, {2, 3, -1, false}, {3, 3, -1, true}, {4, 3, -1, true}};
    for (const Due& due : cases) {
        EXPECT_EQ(RateUsOpener::IsLevelDue(due.Level, due.First, due.Every), due.IsDue)
            << "level " << due.Level << ", first " << due.First << ", every " << due.Every;
    }
}

/// Raises `OnEnter` for every state entered.
class States final : public CodeBase::IGameStateMachine {
public:
    CodeBase::IExitableGameState* ActiveState() const override { return &_state; }
    // EnterState is protected, so this gives the tests a way to raise OnEnter without a real game
    // state.
    void EnterAny() { EnterState(Engine::TypeKey::Of<States>()); }

protected:
    void EnterState(Engine::TypeKey) override { OnEnter(_state); }
    Engine::TypeKey ActiveStateType() const override { return Engine::TypeKey::Of<States>(); }
    bool IsActiveKindOf(Engine::TypeKey) const override { return true; }

private:
    class Nothing final : public CodeBase::IExitableGameState {
    public:
        void Exit() override {}
    };
    mutable Nothing _state;
};

/// Opens the rating window as a bare window of the kit, or fails to when told; says it is open until it is gone.
class Windows final : public CodeBase::IUIMediator, public Engine::Tracked {
public:
    using Spawner = std::function<Engine::Object&(std::string json)>;
    explicit Windows(Spawner spawn) : _spawn(std::move(spawn)) {}

    // The request is recorded before the failure, so a failed opening appears in Opened too.
    // Because this is a coroutine, the error ends up in the returned task and reaches whoever
    // awaits it, not the code that makes the call.
    Engine::Task<Engine::Ref<CodeBase::UIWindow>> OpenWindowAsync(eUIWindows key, bool isMenu, bool now) override {
        Opened.push_back({key, isMenu, now});
        if (Fails) throw Engine::Error("there is no window {}", Engine::NameOf(key));
        // The window exists one frame after the request, so a caller has to wait for the task
        // before it can use or count the window.
        co_await Engine::NextFrame();
        Window = Engine::Ref<CodeBase::UIWindow>(&_spawn(R"({"template": "ui/Window"})").Get<CodeBase::UIWindow>());
        co_return Window;
    }
    bool IsOpen(eUIWindows) override { return bool(Window); }

    void OpenWindow(eUIWindows, bool, bool, OnOpenCallback) override {}
    Engine::Task<> Construct() override { return {}; }
    void SetSceneCamera(Engine::Camera&) override {}
    Engine::Ref<CodeBase::UIWindow> OpenWindowSync(eUIWindows, bool, bool) override { return {}; }
    void CloseCurrentMenu(bool) override {}
    void CloseAll(eUIWindows, bool) override {}
    Engine::Vec3 UIPointToScenePoint(Engine::Vec3 point) override { return point; }
    Engine::Vec3 ScenePointToUIPoint(Engine::Vec3 point) override { return point; }
    Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger() override { return {}; }
    // A reference has no empty value to return, so a call that the tests do not expect ends in an
    // error with a clear text.
    Engine::Object& WindowsContainer() override { throw Engine::Error("no windows container here"); }
    CodeBase::UIFlyingItems& FlyingItems() override { throw Engine::Error("no flying icons here"); }
    Engine::Vec3 ViewportPointToUIPoint(Engine::Vec2 point) override { return {point, 0}; }
    Engine::Ref<CodeBase::UIWindow> GetWindow(eUIWindows) override { return Window; }

    struct Request {
        eUIWindows Key;
        bool IsMenu;
        bool Now;
    };
    std::vector<Request> Opened;
    Engine::Ref<CodeBase::UIWindow> Window;
    bool Fails = false;

private:
    Spawner _spawn;
};

/// The game's records, with the prompt switched on after a one second delay, first at level 3 and then every 3.
class RateUsOpenerTest : public Testing::WorldTest {
protected:
    RateUsOpenerTest() {
        CodeBase::RegisterUIComponents(world.Types());
        // The game's own records are loaded and the values the tests rely on are then set over
        // them, so a change to those shipped values does not move the expected levels or delays.
        configs.Records = assets.LoadByLabelPersistentSync<CodeBase::Config>("configs");
        rateUs = configs.GetConfig<CodeBase::RateUsConfig>();
        rateUs->Use = true;
        rateUs->Delay = 1;
        rateUs->MaxPopupShows = 3;
        const auto remote = configs.GetConfig<CodeBase::RemoteConfig>();
        remote->GetRemoteValue(CodeBase::eRemoteValueID::RateUsScreenPopFirstAfterLevelX).SetLongValue(3);
        remote->GetRemoteValue(CodeBase::eRemoteValueID::RateUsScreenPopEveryYLevels).SetLongValue(3);
        progress.PlayerProgress().CurrentLevelNumber.SetValue(3);
    }
    // A test may end with its window still open. It is destroyed here, in the destructor's body,
    // while the members are still alive.
    ~RateUsOpenerTest() override {
        if (windows.Window) windows.Window->Self().Destroy();
    }

    // The result says whether the prompt is due, which is decided at once; the window itself comes
    // after the delay. The continuation captures the fixture and counts its calls.
    bool TryOpen() {
        return opener.TryOpen([this] { ++finished; });
    }
    void CloseWindow() { windows.Window->Self().Destroy(); }

    CodeBase::AssetsProvider assets;
    Testing::FakeConfigs configs;
    Testing::FakeProgress progress;
    std::shared_ptr<CodeBase::RateUsConfig> rateUs;
    States states;
    Windows windows{[this](std::string json) -> Engine::Object& { return Spawn(std::move(json)); }};
    // Declared after the four members it is given, so it is built last of them and destroyed
    // before them.
    RateUsOpener opener{progress, configs, windows, states};
    int finished = 0;
};

TEST_F(RateUsOpenerTest, OpensAsAMenuAfterItsDelayCountsTheShowAndGoesOnOnceTheWindowIsGone) {
    ASSERT_TRUE(TryOpen());
    // The delay is one second: after 0.9 seconds nothing was requested, and 0.2 more bring the
    // total to 1.1.
    Wait(0.9f);
    EXPECT_TRUE(windows.Opened.empty());
    Wait(0.2f);
    ASSERT_EQ(windows.Opened.size(), 1u);
    EXPECT_EQ(windows.Opened[0].Key, eUIWindows::RateUs);
    EXPECT_TRUE(windows.Opened[0].IsMenu);
    EXPECT_FALSE(windows.Opened[0].Now);
    // The fake needs a frame to produce the window, and the show is counted once it is there.
    Step();
    EXPECT_EQ(progress.Analytics().RateUsShowCount.Value(), 1);
    // Time alone must not release the continuation, so two more seconds pass with the window open
    // before it is closed.
    Wait(2);
    EXPECT_EQ(finished, 0);
    CloseWindow();
    Step(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(RateUsOpenerTest, IsNotDueWhenSwitchedOffRatedShownEnoughOrAtAnotherLevel) {
    // One condition is broken at a time and put right before the next, so each refusal has a
    // single cause. The count of 4 lies above the limit of 3, and level 5 falls between the due
    // levels 3 and 6.
    rateUs->Use = false;
    EXPECT_FALSE(TryOpen());
    rateUs->Use = true;
    progress.Analytics().RateUsSubmited = true;
    EXPECT_FALSE(TryOpen());
    progress.Analytics().RateUsSubmited = false;
    progress.Analytics().RateUsShowCount.SetValue(4);
    EXPECT_FALSE(TryOpen());
    progress.Analytics().RateUsShowCount.SetValue(0);
    progress.PlayerProgress().CurrentLevelNumber.SetValue(5);
    EXPECT_FALSE(TryOpen());
    // Longer than the one second delay, so a prompt scheduled by one of the refused calls would
    // have appeared by now.
    Wait(2);
    EXPECT_TRUE(windows.Opened.empty());
    EXPECT_EQ(finished, 0);
    // The fourth show is still allowed: the count may reach the limit.
    progress.PlayerProgress().CurrentLevelNumber.SetValue(6);
    progress.Analytics().RateUsShowCount.SetValue(3);
    EXPECT_TRUE(TryOpen());
}

TEST_F(RateUsOpenerTest, AWindowThatFailsToOpenLetsTheCallerGoOnWithoutCountingAShow) {
    windows.Fails = true;
    // True even though the window will fail, since the opening is tried after the delay. The
    // caller has been told to wait by then, so the continuation must still run, once.
    ASSERT_TRUE(TryOpen());
    Wait(1.1f);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(progress.Analytics().RateUsShowCount.Value(), 0);
}

TEST_F(RateUsOpenerTest, AStateLeftDuringTheDelayOpensNothingAndDropsItsContinuation) {
    ASSERT_TRUE(TryOpen());
    Wait(0.5f);
    // Entered halfway through the delay. The wait that follows brings the total to 1.5 seconds,
    // past the moment the window would have opened.
    states.EnterAny();
    Wait(1);
    EXPECT_TRUE(windows.Opened.empty());
    EXPECT_EQ(finished, 0);
}

TEST_F(RateUsOpenerTest, AStateLeftWhileTheWindowShowsDropsItsContinuation) {
    ASSERT_TRUE(TryOpen());
    Wait(1.1f);
    ASSERT_TRUE(windows.Window);
    // The state changes before the window goes. In the reverse order the close could run the
    // continuation, and the test would prove nothing about leaving the state.
    states.EnterAny();
    CloseWindow();
    Step(2);
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace Halvoro
