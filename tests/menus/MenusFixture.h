/*
 * Sets up the world in which window templates are tested: fakes that write down what components
 * ask of them, and two fixtures that bind those fakes as project services. Components get the
 * services from the container, while a test reads the fakes' public lists or sets values on the
 * same members. MenusTest registers the component types and binds the common services, and
 * GameWindowsTest adds the configuration records. Types, services and records have to be in place
 * before a template is spawned.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/assets/AssetsProvider.h"
#include "core/progress/RuntimeProgress.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/IGameStateMachine.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "menus/MenusComponents.h"
#include "sdk/SdkComponents.h"
#include "ui/IUIMediator.h"
#include "ui/UIComponents.h"
#include "ui/UIFakes.h"
#include "ui/buttons/ButtonFixture.h"
#include "world/feedback/IEffectsPlayer.h"

namespace Testing {

/// Remembers the states entered, by type, and raises `OnEnter` for each; the last one entered, or the one a test
/// sets, is active.
class FakeStateMachine final : public CodeBase::IGameStateMachine {
public:
    // The same placeholder object stands for every state, so a caller can tell only whether some
    // state is active. Which one it is comes from the type key.
    CodeBase::IExitableGameState* ActiveState() const override { return _active ? &_state : nullptr; }
    // Changes the active state quietly: nothing is added to Entered and OnEnter is not raised. Use
    // it to set up a starting point, and enter the state to test a reaction.
    template <class TState>
    void SetActive() {
        _active = Engine::TypeKey::Of<TState>();
    }

    std::vector<Engine::TypeKey> Entered;

protected:
    // The state is recorded and made active before OnEnter is raised, so a handler that asks for
    // the active state already sees the new one.
    void EnterState(Engine::TypeKey state) override {
        Entered.push_back(state);
        _active = state;
        OnEnter(_state);
    }
    // Requires that a state has been entered or set, because the optional is empty until then.
    Engine::TypeKey ActiveStateType() const override { return *_active; }
    // Compares exact types, with no regard for base classes. With no state yet the answer is
    // false.
    bool IsActiveKindOf(Engine::TypeKey state) const override { return _active == state; }

private:
    class Nothing final : public CodeBase::IExitableGameState {
    public:
        void Exit() override {}
    };
    // Mutable because ActiveState is const but has to hand out a non-const pointer.
    mutable Nothing _state;
    std::optional<Engine::TypeKey> _active;
};

/// Remembers the effects asked for; shows none.
class RecordedEffects final : public CodeBase::IEffectsPlayer, public Engine::Tracked {
public:
    Engine::Task<> Construct(CodeBase::IAssetsProvider&, CodeBase::IConfigsService&, CodeBase::IUIMediator&) override {
        return {};
    }
    // Only the effect and its place are kept; the last vector, and the colour in the overload
    // below, are dropped, so tests cannot check them.
    void Play(CodeBase::eEffects id, Engine::Vec3 at, Engine::Vec3) override { Played.push_back({id, at}); }
    void Play(CodeBase::eEffects id, Engine::Vec3 at, Engine::Color, Engine::Vec3) override {
        Played.push_back({id, at});
    }
    PlayOperation PlayAsync(CodeBase::eEffects id, Engine::Vec3 at, Engine::Vec3) override {
        Played.push_back({id, at});
        return None();
    }
    PlayOperation PlayAsync(CodeBase::eEffects id, Engine::Vec3 at, Engine::Color, Engine::Vec3) override {
        Played.push_back({id, at});
        return None();
    }
    // The viewport point is stored as x and y with a z of 0, in the same list as world positions,
    // so a test must know which call it expects.
    PlayOperation PlayAtUIViewport(CodeBase::eEffects id, Engine::Vec2 at, Engine::Vec3) override {
        Played.push_back({id, {at, 0}});
        return None();
    }
    // Leaves no entry in Played, unlike the other ways to play an effect.
    PlayOperation PlayAtUI(CodeBase::eEffects, Engine::Vec2, Engine::Vec3) override { return None(); }
    Engine::Task<> Warmup(CodeBase::eEffects) override { return {}; }

    struct Effect {
        CodeBase::eEffects Id;
        Engine::Vec3 At;
    };
    std::vector<Effect> Played;

private:
    // A coroutine whose result is an empty reference, so whoever awaits an effect gets no particle
    // system.
    PlayOperation None() { co_return Engine::Ref<Engine::ParticleSystem>(); }
};

/// Remembers the windows it was asked to open and close; opens none.
class OpenedWindows final : public CodeBase::IUIMediator {
public:
    struct Opened {
        CodeBase::eUIWindows Key;
        bool IsMenu;
        bool Now;
    };
    std::vector<Opened> Windows;
    /// The keys closed with `CloseAll`; `IsMenu` is unused.
    std::vector<Opened> Closed;
    /// What `IsOpen` answers for; opening adds nothing, so that a test says what shows.
    std::set<CodeBase::eUIWindows> Showing;

    // Requests are kept in order, repeats included. The callback is dropped and never called, so
    // nothing that waits for the window to open will run.
    void OpenWindow(CodeBase::eUIWindows key, bool isMenu, bool now, OnOpenCallback) override {
        Windows.push_back({key, isMenu, now});
    }
    Engine::Task<> Construct() override { return {}; }
    void SetSceneCamera(Engine::Camera&) override {}
    // Neither this nor OpenWindowSync adds to Windows; only requests through OpenWindow are
    // recorded.
    Engine::Task<Engine::Ref<CodeBase::UIWindow>> OpenWindowAsync(CodeBase::eUIWindows, bool, bool) override {
        return {};
    }
    Engine::Ref<CodeBase::UIWindow> OpenWindowSync(CodeBase::eUIWindows, bool, bool) override { return {}; }
    void CloseCurrentMenu(bool) override {}
    void CloseAll(CodeBase::eUIWindows key, bool now) override { Closed.push_back({key, false, now}); }
    // Interface and scene points are the same here, so positions pass through the conversions
    // unchanged and can be compared directly.
    Engine::Vec3 UIPointToScenePoint(Engine::Vec3 point) override { return point; }
    Engine::Vec3 ScenePointToUIPoint(Engine::Vec3 point) override { return point; }
    Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger() override { return {}; }
    // Returns a reference and has no object to refer to, so it throws, and a test that gets here
    // stops with a clear message.
    Engine::Object& WindowsContainer() override { throw Engine::Error("no windows container here"); }
    CodeBase::UIFlyingItems& FlyingItems() override { throw Engine::Error("no flying icons here"); }
    Engine::Vec3 ViewportPointToUIPoint(Engine::Vec2 point) override { return {point, 0}; }
    bool IsOpen(CodeBase::eUIWindows key) override { return Showing.contains(key); }
    Engine::Ref<CodeBase::UIWindow> GetWindow(CodeBase::eUIWindows) override { return {}; }
};

/// Holds one progress record and counts its saves.
class HeldProgress final : public CodeBase::IPersistentProgressService {
public:
    CodeBase::PlayerProgress& PlayerProgress() override { return _progress; }
    // Ignored, so the one record lives as long as the fixture and references taken from
    // PlayerProgress stay valid throughout a test.
    void SetPlayerProgress(std::unique_ptr<CodeBase::PlayerProgress>) override {}
    CodeBase::AnalyticsData& Analytics() override { return _analytics; }
    void SetAnalytics(std::unique_ptr<CodeBase::AnalyticsData>) override {}
    bool HasRecords() const override { return true; }
    // Nothing is written anywhere; the count alone shows that a save was asked for.
    void SavePlayerProgress() override { ++PlayerSaves; }
    void SaveAnalytics() override { ++AnalyticsSaves; }

    int PlayerSaves = 0;
    int AnalyticsSaves = 0;

private:
    CodeBase::PlayerProgress _progress;
    CodeBase::AnalyticsData _analytics;
};

/// The game's window templates on a 540 x 960 screen, with the services their components take (the banner's room
/// among them); the buttons' sounds and vibrations are written down.
class MenusTest : public CanvasTest {
protected:
    // Templates name their components as text, so the types must be registered before the first
    // spawn.
    MenusTest() {
        CodeBase::RegisterUIComponents(world.Types());
        CodeBase::RegisterMenusComponents(world.Types());
        Halvoro::RegisterSdkComponents(world.Types());
        Engine::Container& services = world.AllScenes().ProjectServices();
        services.BindInstance<CodeBase::IPersistentProgressService>(progress);
        services.BindInstance<CodeBase::IRuntimeProgressService>(runtime);
        services.BindInstance<CodeBase::IGameStateMachine>(states);
        // One object serves both sounds and vibrations, which is why tests find both in a single
        // list, told apart by the first word of the entry.
        services.BindInstance<CodeBase::ISoundsService>(feedback);
        services.BindInstance<CodeBase::IVibrationsService>(feedback);
        services.BindInstance<CodeBase::IAssetsProvider>(assets);
        services.BindInstance<CodeBase::IGameRegistry>(registry);
        services.BindInstance<CodeBase::IUIMediator>(mediator);
        services.BindInstance<CodeBase::IEffectsPlayer>(effects);
        services.BindInstance<CodeBase::IAdsService>(ads);
    }

    /// A window template of assets/windows on the screen, laid out.
    Engine::Object& SpawnWindow(const std::string& name) {
        // The name is pasted into the JSON: "HUD" gives the template "windows/HUD". The object is
        // named "Window" here, so the lookup below works for any template.
        Engine::Object& canvas = SpawnCanvas(R"({"name": "Window", "template": "windows/)" + name + R"("})");
        // Runs one frame, so a window has already had its first update and layout when a test
        // receives it.
        Step();
        return *canvas.FindObject("Window");
    }

    HeldProgress progress;
    CodeBase::RuntimeProgressService runtime;
    FakeStateMachine states;
    FakeFeedback feedback;
    CodeBase::AssetsProvider assets;
    CodeBase::GameRegistry registry;
    OpenedWindows mediator;
    RecordedEffects effects;
    FakeAds ads;
};

/// The same with the game's configuration records, ahead of which a test may put its own.
class GameWindowsTest : public MenusTest {
protected:
    GameWindowsTest() {
        world.AllScenes().ProjectServices().BindInstance<CodeBase::IConfigsService>(configs);
        // The base constructor has run by now, so the assets member that loads the records exists.
        configs.Records = assets.LoadByLabelPersistentSync<CodeBase::Config>("configs");
    }

    /// Before anything asks for a record of its type.
    void UseConfig(std::shared_ptr<CodeBase::Config> record) {
        // Goes to the front, so a search from the start meets it before the game's own record of
        // that type. Of two records put in, the later one comes first.
        configs.Records.insert(configs.Records.begin(), record);
    }

    FakeConfigs configs;
};

}  // namespace Testing
