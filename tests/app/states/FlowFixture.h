/*
 * Gives state tests a world, in-memory records and fake services, so that a state can run without
 * a real interface, sound device, ads or store page. The fakes built around the shared journal
 * append a line when a call that matters to a test arrives, and because they write to one list,
 * the order of lines is the order of calls across services. Tasks either end at once through Ready
 * or stay pending until the test completes them, which lets a test stop a state halfway through
 * its work. A test starts the records, builds a state from the fixture's members, drives it, and
 * then compares the journal, the records and the entered states.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/ICharacterFactory.h"
#include "character/IGameFactory.h"
#include "core/ads/IAdsService.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/assets/AssetsProvider.h"
#include "core/configs/ConfigsService.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "core/input/IInputService.h"
#include "core/missions/IMissionsService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/rateus/IRateUsOpener.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "core/scenes/ILoadingCurtain.h"
#include "core/scenes/ISceneLoadService.h"
#include "core/states/IGameStateMachine.h"
#include "support/WorldTest.h"
#include "ui/IUIMediator.h"
#include "ui/popups/IPopupMessagesService.h"
#include "world/feedback/IEffectsPlayer.h"

/// Services that write what they are asked into one journal, and hand out tasks that the test completes.
namespace CodeBase::Flow {

using Journal = std::vector<std::string>;

/// A task that has already ended with `value`.
template <class T>
Engine::Task<T> Ready(T value = {}) {
    // The completion is completed before its task is handed out, so a caller that awaits the
    // result has nothing to wait for. With no argument the value is a default T, which for a
    // reference type means an empty reference.
    Engine::Completion<T> done;
    done.Complete(std::move(value));
    return done.AsTask();
}

/// Records each state entered; enters nothing.
class Machine final : public IGameStateMachine {
public:
    // Stays null even after a state has been asked for, because Entered is only a list of
    // requests.
    IExitableGameState* ActiveState() const override { return nullptr; }
    std::vector<std::string> Entered;

protected:
    // Only the name of the requested type is kept. The state under test can therefore ask for its
    // successor without that successor being built or run, and the test compares names such as
    // "LoadLevelState".
    void EnterState(Engine::TypeKey state) override { Entered.emplace_back(state.Name()); }
    // The void type matches no state, in line with IsActiveKindOf, which answers false for every
    // type.
    Engine::TypeKey ActiveStateType() const override { return Engine::TypeKey::Of<void>(); }
    bool IsActiveKindOf(Engine::TypeKey) const override { return false; }
};

// Keeps saved records as text in a map, so a test can parse what was really written instead of
// trusting the live record.
class Saves final : public ISaveLoadService {
public:
    void RemoveKey(const std::string& key) override { Texts.erase(key); }
    std::map<std::string, std::string> Texts;

protected:
    // A later save under the same key replaces the earlier text, so a test sees the last save and
    // not how many there were.
    void SaveText(const std::string& key, std::string text) override { Texts[key] = std::move(text); }
    // A key that was never saved gives nullopt, which a caller can tell apart from a record saved
    // as empty text.
    std::optional<std::string> LoadText(const std::string& key) override {
        const auto found = Texts.find(key);
        // The found text is wrapped in an optional because the two branches of the conditional
        // need a common type, and nullopt and a string have none.
        return found == Texts.end() ? std::nullopt : std::optional(found->second);
    }
    void SetAsideUnreadable(const std::string&, const std::string&, std::string_view) override {}
};

/// A step that the test lets finish, or fail, when it wants.
class Step {
public:
    // The name is journaled when the step begins, not when it finishes, so a test can see that a
    // caller has reached it while the task is still pending.
    Engine::Task<> Begin(Journal& journal, std::string name) {
        journal.push_back(std::move(name));
        // A fresh completion for each call lets the same step be begun again. Finish acts on the
        // latest one, so finishing before Begin does nothing for the task that Begin then returns.
        _done = {};
        return _done.AsTask();
    }
    void Finish() { _done.Complete(); }

private:
    Engine::Completion<> _done;
};

// Journals window and camera requests but creates no windows; what a caller gets back is an empty
// value, a pending task or something the test has set.
class UI final : public IUIMediator, public Engine::Tracked {
public:
    explicit UI(Journal& journal) : _journal(journal) {}
    // Stays pending until the test calls Constructed.Finish(), so whatever awaits the interface
    // can be held at this point.
    Engine::Task<> Construct() override { return Constructed.Begin(_journal, "ui"); }
    void SetSceneCamera(Engine::Camera&) override { _journal.push_back("scene camera"); }
    // The open callback is dropped, so code that relies on it to continue does not get past this
    // call.
    void OpenWindow(eUIWindows key, bool isMenu, bool, OnOpenCallback) override { Open(key, isMenu); }
    Engine::Task<Engine::Ref<UIWindow>> OpenWindowAsync(eUIWindows key, bool isMenu, bool) override {
        Open(key, isMenu);
        // Replaced on each call, so the test must complete Opened after the window was asked for;
        // a completion made earlier belongs to an older task.
        Opened = {};
        return Opened.AsTask();
    }
    Engine::Ref<UIWindow> OpenWindowSync(eUIWindows key, bool isMenu, bool) override {
        Open(key, isMenu);
        // The journal says the window was opened, yet the caller gets an empty reference.
        return {};
    }
    void CloseCurrentMenu(bool) override { _journal.push_back("close menu"); }
    void CloseAll(eUIWindows, bool) override {}
    Engine::Vec3 UIPointToScenePoint(Engine::Vec3 point) override { return point; }
    Engine::Vec3 ScenePointToUIPoint(Engine::Vec3 point) override { return point; }
    Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger() override { return {}; }
    // The return type is a reference and there is no object to refer to, so throwing makes an
    // unexpected use show up at once.
    Engine::Object& WindowsContainer() override { throw Engine::Error("no root"); }
    UIFlyingItems& FlyingItems() override { throw Engine::Error("no root"); }
    Engine::Vec3 ViewportPointToUIPoint(Engine::Vec2 point) override { return {point, 0}; }
    // Compares with the key the test has set and takes no notice of windows opened through this
    // fake. With the default key, asking about None answers true.
    bool IsOpen(eUIWindows key) override { return key == OpenKey; }
    Engine::Ref<UIWindow> GetWindow(eUIWindows) override { return {}; }

    Step Constructed;
    Engine::Completion<Engine::Ref<UIWindow>> Opened;
    eUIWindows OpenKey = eUIWindows::None;

private:
    // An exclamation mark tells windows that are not menus from those that are: Completed gives
    // "open Completed" as a menu and "open Completed!" otherwise.
    void Open(eUIWindows key, bool isMenu) { _journal.push_back("open " + Engine::NameOf(key) + (isMenu ? "" : "!")); }

    Journal& _journal;
};

// Journals played sounds, and can make its construction either wait for the test or fail.
class Sounds final : public ISoundsService, public Engine::Tracked {
public:
    explicit Sounds(Journal& journal) : _journal(journal) {}
    Engine::Task<> Construct(IAssetsProvider&, IPersistentProgressService&, IConfigsService&) override {
        // The failing path returns before Begin, so no "sounds" line is written and Constructed
        // plays no part.
        if (Fails) return Fail();
        return Constructed.Begin(_journal, "sounds");
    }
    void PlaySound(eSounds id, float) override { _journal.push_back("sound " + Engine::NameOf(id)); }
    void Stop(eSounds, bool) override {}
    Engine::Task<> Prewarm(eSounds) override { return {}; }

    Step Constructed;
    bool Fails = false;

private:
    Engine::Task<> Fail() {
        throw Engine::Error("No sound device");
        // Never reached, but its presence makes the function a coroutine. The exception is thus
        // thrown inside the coroutine body and handed to the task's promise, instead of leaving
        // Construct as an ordinary throw.
        co_return;
    }

    Journal& _journal;
};

// Only effects played at a viewport point, and the construction itself, are journaled; the other
// ways to play leave no trace.
class Effects final : public IEffectsPlayer, public Engine::Tracked {
public:
    using PlayedSystem = Engine::Ref<Engine::ParticleSystem>;

    explicit Effects(Journal& journal) : _journal(journal) {}
    Engine::Task<> Construct(IAssetsProvider&, IConfigsService&, IUIMediator&) override {
        return Constructed.Begin(_journal, "effects");
    }
    void Play(eEffects, Engine::Vec3, Engine::Vec3) override {}
    void Play(eEffects, Engine::Vec3, Engine::Color, Engine::Vec3) override {}
    // Ends at once with an empty particle system reference, so a caller that awaits the effect is
    // not held for its length.
    PlayOperation PlayAsync(eEffects, Engine::Vec3, Engine::Vec3) override { return Ready<PlayedSystem>(); }
    PlayOperation PlayAsync(eEffects, Engine::Vec3, Engine::Color, Engine::Vec3) override {
        return Ready<PlayedSystem>();
    }
    // The effect's name alone is recorded, as in "effect ConfettiBlast"; position and rotation
    // arguments are ignored.
    PlayOperation PlayAtUIViewport(eEffects id, Engine::Vec2, Engine::Vec3) override {
        _journal.push_back("effect " + Engine::NameOf(id));
        return Ready<PlayedSystem>();
    }
    PlayOperation PlayAtUI(eEffects, Engine::Vec2, Engine::Vec3) override { return Ready<PlayedSystem>(); }
    Engine::Task<> Warmup(eEffects) override { return {}; }

    Step Constructed;

private:
    Journal& _journal;
};

class Vibrations final : public IVibrationsService {
public:
    explicit Vibrations(Journal& journal) : _journal(journal) {}
    void Trigger(eVibrations id) override { _journal.push_back("vibration " + Engine::NameOf(id)); }

private:
    Journal& _journal;
};

class Missions final : public IMissionsService {
public:
    explicit Missions(Journal& journal) : _journal(journal) {}
    // The result is a reference, so the empty list has to be a member that lives as long as the
    // fake.
    const std::vector<std::shared_ptr<RuntimeMission>>& CurrentMissions() const override { return _none; }
    void InitializeMissions() override { _journal.push_back("missions"); }
    std::shared_ptr<RuntimeMission> GetMission(eMissions) const override { return nullptr; }
    // Leaves the output argument as the caller set it.
    void ReplaceWithNewMission(eMissions, eMissions&) override {}

private:
    Journal& _journal;
    std::vector<std::shared_ptr<RuntimeMission>> _none;
};

// Journals where characters are asked for and returns empty references in their place.
class Characters final : public ICharacterFactory, public Engine::Tracked {
public:
    explicit Characters(Journal& journal) : _journal(journal) {}
    void SetContainer(Engine::Container& container) override {
        // Keeps the address only, so that a test can check which container was passed; the
        // container must still exist when the pointer is used.
        Container = &container;
        _journal.push_back("characters container");
    }
    void SubscribeOnPlayerSkinChangedEvent() override { _journal.push_back("skin changes"); }
    Engine::Task<Engine::Ref<Character>> CreatePlayer(int checkpoint) override {
        // The checkpoint is part of the line, so the journal shows the starting place too, for
        // instance "player at 1".
        _journal.push_back("player at " + std::to_string(checkpoint));
        return Ready<Engine::Ref<Character>>();
    }
    std::shared_ptr<BotRuntimeData> CreateBotRandomModel() override {
        auto model = std::make_shared<BotRuntimeData>();
        // A fixed skin in place of a random one keeps journal lines predictable: a bot created
        // with it at checkpoint 2 is written as "bot Karen at 2".
        model->CharacterSkinID = eShopItem::Karen;
        return model;
    }
    Engine::Task<Engine::Ref<Character>> CreateBot(eShopItem skin, eShopItem, int checkpoint) override {
        _journal.push_back("bot " + Engine::NameOf(skin) + " at " + std::to_string(checkpoint));
        return Ready<Engine::Ref<Character>>();
    }

    Engine::Container* Container = nullptr;

private:
    Journal& _journal;
};

// Journals the level objects asked for and returns them empty. The camera rig is the one object
// whose creation a test can hold back.
class Props final : public IGameFactory, public Engine::Tracked {
public:
    explicit Props(Journal& journal) : _journal(journal) {}
    void SetContainer(Engine::Container& container) override {
        Container = &container;
        _journal.push_back("props container");
    }
    Engine::Task<Engine::Ref<CameraRigSetup>> CreteCameraRigSetup() override {
        // Written before the hold is checked, so "camera rig" as the last line tells a test that
        // the caller is now waiting for the rig.
        _journal.push_back("camera rig");
        if (!HoldsCameraRig) return Ready<Engine::Ref<CameraRigSetup>>();
        // Each held call gets its own completion, and the member keeps just the latest. Once a
        // second call arrives, completing CameraRig ends the second task and not the first.
        CameraRig = {};
        return CameraRig.AsTask();
    }
    Engine::Task<Engine::Ref<WorldTutorialFinger>> CreteTutorialFinger() override {
        return Ready<Engine::Ref<WorldTutorialFinger>>();
    }
    Engine::Task<Engine::Ref<StepHelper>> CreteStepHelper() override {
        _journal.push_back("step helper");
        return Ready<Engine::Ref<StepHelper>>();
    }
    Engine::Task<Engine::Ref<DistanceMarkerCurrent>> CreateDistanceMarkerCurrent() override {
        _journal.push_back("current marker");
        return Ready<Engine::Ref<DistanceMarkerCurrent>>();
    }
    Engine::Task<Engine::Ref<DistanceMarkerBest>> CreateDistanceMarkerBest() override {
        _journal.push_back("best marker");
        return Ready<Engine::Ref<DistanceMarkerBest>>();
    }
    Engine::Task<Engine::Ref<FlagAnimations>> CreateFlag(Engine::Vec3) override {
        return Ready<Engine::Ref<FlagAnimations>>();
    }
    void Cleanup() override {}
    Engine::Task<Engine::Ref<Engine::Object>> CreateStiltsPartsGroup() override {
        return Ready<Engine::Ref<Engine::Object>>();
    }
    Engine::Task<Engine::Ref<Stilt>> CreateStilt(eShopItem) override { return Ready<Engine::Ref<Stilt>>(); }
    Engine::Task<StiltsPair> CreateStiltsPair(eShopItem) override { return Ready<StiltsPair>(); }

    Engine::Container* Container = nullptr;
    bool HoldsCameraRig = false;
    Engine::Completion<Engine::Ref<CameraRigSetup>> CameraRig;

private:
    Journal& _journal;
};

class Analytics final : public IAnalyticsService {
public:
    explicit Analytics(Journal& journal) : _journal(journal) {}
    void SendProgressionEvent(eAnalyticsProgressionEvent event, int level, int coins) override {
        // Event name, level and coins in that order: a win on level 5 with 40 coins becomes
        // "LevelWin 5 40".
        _journal.push_back(fmt::format("{} {} {}", Engine::NameOf(event), level, coins));
    }
    void SendCustomEvent(eAnalyticsCustomEvent) override {}

private:
    Journal& _journal;
};

class Popups final : public IPopupMessagesService {
public:
    explicit Popups(Journal& journal) : _journal(journal) {}
    // Leaves no line in the journal and ends at once with an empty message.
    Engine::Task<Engine::Ref<PopupMessage>> Play(ePopupMessages, Engine::Vec3, std::string, Engine::Vec3) override {
        return Ready<Engine::Ref<PopupMessage>>();
    }
    void ClearAll() override { _journal.push_back("clear popups"); }

private:
    Journal& _journal;
};

/// Reads the last attempt, as the ads' rules do, when asked for an interstitial.
class Ads final : public IAdsService {
public:
    Ads(Journal& journal, RuntimeProgressService& runtime) : _journal(journal), _runtime(runtime) {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial(Callback, Callback, Callback) override {
        // The level is read at the moment of the call, so the line proves the order of steps: it
        // shows 5 while an attempt on level 5 is still stored, and 0 if the attempt was cleared
        // first.
        _journal.push_back(
            fmt::format("interstitial after level {}", _runtime.PlayerProgress().LastLevelAttemptData.LevelNumber));
    }
    // Ends at once with false and without a journal line.
    Engine::Task<bool> ShowInterstitialAsync(Callback, Callback, Callback) override { return Ready(false); }
    bool IsRVAvailable() override { return false; }
    void ShowRewardVideo(eRV, Callback, Callback, Callback, Callback) override {}
    bool IsBannerShown() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}

private:
    Journal& _journal;
    RuntimeProgressService& _runtime;
};

/// Never due, so the completed window opens at once.
class RateUs final : public IRateUsOpener {
public:
    // The callback is ignored, so the caller has to carry on by itself after the false result.
    bool TryOpen(std::function<void()>) override { return false; }
};

// Journals how it was shown or hidden, with a different wording for each overload, and leaves it
// to the test to say when the curtain is down.
class Curtain final : public ILoadingCurtain {
public:
    explicit Curtain(Journal& journal) : _journal(journal) {}
    void Show(bool now) override { _journal.push_back(now ? "show now" : "show"); }
    void Show(Callback callback) override {
        _journal.push_back("show then");
        // Stored instead of called, so the test can look at the state before the curtain covers
        // the screen and then run the callback itself.
        Shown = std::move(callback);
    }
    void Hide(bool now) override { _journal.push_back(now ? "hide now" : "hide"); }
    // Unlike the callback given to Show, this one is dropped and never runs.
    void Hide(Callback) override { _journal.push_back("hide then"); }
    using ILoadingCurtain::Hide;
    using ILoadingCurtain::Show;

    Callback Shown;

private:
    Journal& _journal;
};

class SceneLoads final : public ISceneLoadService {
public:
    explicit SceneLoads(Journal& journal) : _journal(journal) {}
    void Load(const std::string& name, Engine::LoadMode, ProgressCallback, Callback onLoaded) override {
        _journal.push_back("load " + name);
        // Called before Load returns, so whatever the caller does once the scene is loaded is
        // journaled right after the "load" line. An empty callback is allowed and skipped.
        if (onLoaded) onLoaded();
    }
    // Loading by scene reference is neither journaled nor answered with a scene, unlike loading by
    // name.
    Engine::Task<Engine::Ref<Engine::Scene>> Load(const Engine::SceneRef&, Engine::LoadMode, ProgressCallback,
                                                  SceneCallback) override {
        return {};
    }
    void Unload(const std::string&, ProgressCallback, Callback) override {}
    void Unload(Engine::Ref<Engine::Scene>, ProgressCallback, Callback) override {}
    Engine::Task<> Unload(Engine::Ref<Engine::Scene>) override { return {}; }
    Engine::Task<> Unload(const Engine::Task<Engine::Ref<Engine::Scene>>&) override { return {}; }

private:
    Journal& _journal;
};

/// A pointer that is over the UI when the test says so.
class Input final : public IInputService {
public:
    Engine::Vec3 PointerPosition() const override { return {}; }
    Engine::Vec2 PointerDelta() const override { return {}; }
    bool IsPointerOverUI() override { return IsOverUI; }
    bool PointerDownPerformed() const override { return false; }
    bool PointerPressed() const override { return false; }
    bool PointerUpPerformed() const override { return false; }
    // There is no action set to hand out, so a state that asks for one fails with an error.
    CodeBase::MainActions MainActions() override { throw Engine::Error("no actions"); }
    bool IsPointerMoved() const override { return false; }
    bool PointerClickPerformed() const override { return false; }
    Engine::Vec2 JoystickGetAxis() const override { return {}; }
    eControlScheme CurrentControlScheme() const override { return eControlScheme::Pointers; }
    CodeBase::UIActions UIActions() override { throw Engine::Error("no actions"); }

    bool IsOverUI = false;
};

/// A world with the game's configuration and the fakes above; records start empty unless a test sets them.
class FlowTest : public Testing::WorldTest {
protected:
    // Has to run before a state or test touches the progress. The level becomes
    // CurrentLevelNumber, and calling it again replaces both records with new ones.
    void StartRecords(int level = 3) {
        persistent.SetPlayerProgress(std::make_unique<PlayerProgress>(level, 0, 0, 0));
        persistent.SetAnalytics(std::make_unique<AnalyticsData>());
    }
    PlayerRuntimeProgress& Run() { return runtime.PlayerProgress(); }
    PlayerProgress& Progress() { return persistent.PlayerProgress(); }
    /// Replaces a configuration record before the configs service first loads.
    void Configure(const std::string& name, const std::string& json) { AddAsset("configs/" + name, json); }
    // Built on the first call and reused afterwards, so replacement records have to be added with
    // Configure before anything asks for the service.
    IConfigsService& Configs() {
        if (!_configs) _configs = std::make_unique<ConfigsService>(assets);
        return *_configs;
    }

    // Declared ahead of the fakes because they hold references to it; members are destroyed in
    // reverse order, so it also outlives them.
    Journal journal;
    Machine machine;
    Saves saves;
    // Needs saves to be constructed first, so the two must stay in this order.
    PersistentProgressService persistent{saves};
    RuntimeProgressService runtime;
    AssetsProvider assets;
    UI ui{journal};
    Sounds sounds{journal};
    Effects effects{journal};
    Vibrations vibrations{journal};
    Missions missions{journal};
    Characters characters{journal};
    Props props{journal};
    Analytics analytics{journal};
    Curtain curtain{journal};
    SceneLoads sceneLoads{journal};
    GameRegistry registry;
    Popups popups{journal};
    // Takes references to journal and runtime, so both have to be declared above it.
    Ads ads{journal, runtime};
    RateUs rateUs;

private:
    // Constructed from assets and declared after it, so it is destroyed before the provider it was
    // given.
    std::unique_ptr<ConfigsService> _configs;
};

}  // namespace CodeBase::Flow
