#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/states/GameStateMachine.h"
#include "character/Character.h"
#include "core/assets/AssetsProvider.h"
#include "core/configs/ConfigsService.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "support/WorldTest.h"
#include "ui/IUIMediator.h"
#include "ui/popups/IPopupMessagesService.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase::Testing {

/// Progress that lives in memory and counts its saves.
class MemoryProgress final : public IPersistentProgressService {
public:
    CodeBase::PlayerProgress& PlayerProgress() override { return *_player; }
    void SetPlayerProgress(std::unique_ptr<CodeBase::PlayerProgress> progress) override {
        _player = std::move(progress);
    }
    AnalyticsData& Analytics() override { return _analytics; }
    void SetAnalytics(std::unique_ptr<AnalyticsData>) override {}
    bool HasRecords() const override { return true; }
    void SavePlayerProgress() override { ++Saves; }
    void SaveAnalytics() override {}

    int Saves = 0;

private:
    std::unique_ptr<CodeBase::PlayerProgress> _player = std::make_unique<CodeBase::PlayerProgress>();
    AnalyticsData _analytics;
};

/// A UI whose only window is the one a test says is open.
class ClosedUI final : public IUIMediator {
public:
    Engine::Task<> Construct() override { return {}; }
    void SetSceneCamera(Engine::Camera&) override {}
    void OpenWindow(eUIWindows, bool, bool, OnOpenCallback) override {}
    Engine::Task<Engine::Ref<UIWindow>> OpenWindowAsync(eUIWindows, bool, bool) override { return {}; }
    Engine::Ref<UIWindow> OpenWindowSync(eUIWindows, bool, bool) override { return {}; }
    void CloseCurrentMenu(bool) override {}
    void CloseAll(eUIWindows, bool) override {}
    Engine::Vec3 UIPointToScenePoint(Engine::Vec3 point) override { return point; }
    Engine::Vec3 ScenePointToUIPoint(Engine::Vec3 point) override { return point; }
    Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger() override { return {}; }
    Engine::Object& WindowsContainer() override { throw Engine::Error("no windows here"); }
    UIFlyingItems& FlyingItems() override { throw Engine::Error("no flying items here"); }
    Engine::Vec3 ViewportPointToUIPoint(Engine::Vec2 point) override { return {point, 0}; }
    bool IsOpen(eUIWindows key) override { return key == Open; }
    Engine::Ref<UIWindow> GetWindow(eUIWindows) override { return {}; }

    eUIWindows Open = eUIWindows::None;
};

/// Records the vibrations and effects asked for; an effect plays as nothing, or, with `HoldLoads`, its load waits in
/// `Loading` until the test completes it.
class Feedback final : public IVibrationsService, public IEffectsPlayer {
public:
    struct Effect {
        eEffects Id;
        Vec3 At;
    };

    void Trigger(eVibrations id) override { Vibrations.push_back(id); }
    Engine::Task<> Construct(IAssetsProvider&, IConfigsService&, IUIMediator&) override { return {}; }
    void Play(eEffects id, Vec3 at, Vec3) override { Played.push_back({id, at}); }
    void Play(eEffects id, Vec3 at, Color, Vec3) override { Played.push_back({id, at}); }
    PlayOperation PlayAsync(eEffects id, Vec3 at, Vec3 direction) override;
    PlayOperation PlayAsync(eEffects id, Vec3 at, Color, Vec3 direction) override {
        return PlayAsync(id, at, direction);
    }
    PlayOperation PlayAtUIViewport(eEffects id, Vec2, Vec3 direction) override { return PlayAsync(id, {}, direction); }
    PlayOperation PlayAtUI(eEffects id, Vec2, Vec3 direction) override { return PlayAsync(id, {}, direction); }
    Engine::Task<> Warmup(eEffects) override { return {}; }

    std::vector<eVibrations> Vibrations;
    std::vector<Effect> Played;
    bool HoldLoads = false;
    std::vector<Engine::Completion<Engine::Ref<Engine::ParticleSystem>>> Loading;
};

/// Records the sounds asked for.
class Sounds final : public ISoundsService {
public:
    Engine::Task<> Construct(IAssetsProvider&, IPersistentProgressService&, IConfigsService&) override { return {}; }
    void PlaySound(eSounds id, float) override { Played.push_back(id); }
    void Stop(eSounds, bool) override {}
    Engine::Task<> Prewarm(eSounds) override { return {}; }

    std::vector<eSounds> Played;
};

/// Records the popups shown.
class Popups final : public IPopupMessagesService {
public:
    struct Popup {
        ePopupMessages Id;
        std::string Text;
    };

    Engine::Task<Engine::Ref<PopupMessage>> Play(ePopupMessages id, Vec3, std::string value, Vec3) override;
    void ClearAll() override { Shown.clear(); }

    std::vector<Popup> Shown;
};

/// Makes the machine's states under the real states' keys, as plain states that do nothing, except those that a
/// test hands a real state.
class PlainStates final : public IGameStatesFactory {
public:
    std::vector<MadeState> CreateStates() override;

    template <class TState>
    void Use(IGameState& real) {
        _real[Engine::TypeKey::Of<TState>()] = &real;
    }

private:
    template <class TState>
    MadeState Keyed();

    std::map<Engine::TypeKey, IGameState*> _real;
};

/// A world with the services that a character needs, ground of the level's layers, and a character built of the
/// real components: a body, two legs bent by two-bone IK, and two stilts of one-unit parts.
class CharacterTest : public ::Testing::WorldTest {
protected:
    CharacterTest();

    /// Standing with its feet at these points, after a frame. `components` are more of the root's, as JSON members,
    /// placed before the movement input, which stays last.
    Character& MakeCharacter(Vec3 left = {0, 0.5f, 0}, Vec3 right = {0.6f, 0.5f, 0}, int parts = 1,
                             std::string_view components = {}, bool isBot = false);
    /// A box whose top face is at `top`, from x `from` to x `to`.
    Engine::Object& Ground(float from, float to, float top = 0.5f, std::string_view layer = "Ground");
    void Press();
    void Release();
    /// Steps frames until the character is idle again, or `seconds` pass.
    void WaitForLanding(float seconds = 5);

    AssetsProvider assetsProvider;
    std::unique_ptr<ConfigsService> configs;
    MemoryProgress progress;
    RuntimeProgressService runtimeProgress;
    ClosedUI ui;
    Feedback feedback;
    Popups popups;
    Sounds sounds;
    PlainStates states;
    GameStateMachine machine{states};
    GameRegistry registry;
    Character* character = nullptr;
};

}  // namespace CodeBase::Testing
