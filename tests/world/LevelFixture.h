/*
 * Supplies the world that level tests run in: component types, configuration and fakes bound in
 * place of the game's services. The fakes record what they are asked for, or answer from fields
 * that a test fills in, and play or run nothing. A test derives from the fixture, spawns objects
 * that find these services in the project container, and then reads the fixture's members to see
 * what was requested. Configs are shared pointers, so a test can change one through its member and
 * the config service hands out the same object.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/CharacterComponents.h"
#include "character/raycasts/PhysicsRaycastProvider.h"
#include "common/CommonComponents.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/GumConfig.h"
#include "core/configs/LevelsConfig.h"
#include "core/configs/PresentationConfigs.h"
#include "core/feedback/ISoundsService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/physics/Collider.h"
#include "feedback/FeedbackFixtures.h"
#include "support/WorldTest.h"
#include "world/WorldComponents.h"
#include "world/checkpoints/ILevelCharacters.h"
#include "world/feedback/IEffectsPlayer.h"

namespace Testing {

/// Counts the sounds asked for.
class FakeSounds final : public CodeBase::ISoundsService {
public:
    Engine::Task<> Construct(CodeBase::IAssetsProvider&, CodeBase::IPersistentProgressService&,
                             CodeBase::IConfigsService&) override {
        return {};
    }
    // Only the id is kept; the second argument is dropped, so tests can't check it here.
    void PlaySound(CodeBase::eSounds id, float) override { Played.push_back(id); }
    void Stop(CodeBase::eSounds, bool) override {}
    Engine::Task<> Prewarm(CodeBase::eSounds) override { return {}; }

    std::vector<CodeBase::eSounds> Played;
};

/// Remembers where effects were asked for.
class FakeEffects final : public CodeBase::IEffectsPlayer {
public:
    Engine::Task<> Construct(CodeBase::IAssetsProvider&, CodeBase::IConfigsService&, CodeBase::IUIMediator&) override {
        return {};
    }
    void Play(CodeBase::eEffects id, Engine::Vec3 at, Engine::Vec3) override { Played.push_back({id, at}); }
    // The colour is not recorded, so a tinted effect looks the same in the list as a plain one
    // with the same id and place.
    void Play(CodeBase::eEffects id, Engine::Vec3 at, Engine::Color, Engine::Vec3) override {
        Played.push_back({id, at});
    }
    // The async forms leave no trace in either list; a test that waits for an effect here will not
    // see it.
    PlayOperation PlayAsync(CodeBase::eEffects, Engine::Vec3, Engine::Vec3) override { return {}; }
    PlayOperation PlayAsync(CodeBase::eEffects, Engine::Vec3, Engine::Color, Engine::Vec3) override { return {}; }
    // Kept apart from the world effects, and without its place, as a viewport point would mean
    // nothing beside world positions.
    PlayOperation PlayAtUIViewport(CodeBase::eEffects id, Engine::Vec2, Engine::Vec3) override {
        UIPlayed.push_back(id);
        return {};
    }
    PlayOperation PlayAtUI(CodeBase::eEffects, Engine::Vec2, Engine::Vec3) override { return {}; }
    Engine::Task<> Warmup(CodeBase::eEffects) override { return {}; }

    struct Effect {
        CodeBase::eEffects Id;
        Engine::Vec3 At;
    };
    std::vector<Effect> Played;
    std::vector<CodeBase::eEffects> UIPlayed;
};

/// A machine that only records: a state is a type, entering it makes it active, and nothing runs.
class FakeStateMachine final : public CodeBase::IGameStateMachine {
public:
    // Makes a state active without adding it to Entered, so a test can arrange its starting state
    // and still assert on just the entries that the code under test makes.
    template <class TState>
    void Set() {
        _active = Engine::TypeKey::Of<TState>();
        _hasActive = true;
    }
    // The same placeholder is returned whichever state is active, so it tells a caller that there
    // is a state but not which one. Null until the first Set or entry.
    CodeBase::IExitableGameState* ActiveState() const override { return _hasActive ? &_state : nullptr; }

    std::vector<Engine::TypeKey> Entered;

protected:
    // Does not raise OnEnter, so code that listens for state changes will not react to this
    // machine.
    void EnterState(Engine::TypeKey state) override {
        Entered.push_back(state);
        _active = state;
        _hasActive = true;
    }
    Engine::TypeKey ActiveStateType() const override { return _active; }
    // Compares exact types: asking for a base of the active state gives false.
    bool IsActiveKindOf(Engine::TypeKey state) const override { return state == _active; }

private:
    struct State final : CodeBase::IGameState {
        void Enter() override {}
        void Exit() override {}
    };
    // Mutable because ActiveState is const yet hands out a plain pointer.
    mutable State _state;
    // Before anything is entered the type already reads as Bootstrap while ActiveState is still
    // null.
    Engine::TypeKey _active = Engine::TypeKey::Of<CodeBase::BootstrapGameState>();
    bool _hasActive = false;
};

/// Stilts are colliders on objects named in `Owners`; the player's body is `Body` when set.
class FakeCharacters final : public CodeBase::ILevelCharacters {
public:
    // Found by the name of the collider's object, so objects that share a name share an owner. A
    // name not in the map means the collider is no stilt.
    std::optional<CodeBase::StiltOwner> StiltOwnerOf(const Engine::Collider& collider) const override {
        const auto found = Owners.find(collider.Self().Name());
        if (found == Owners.end()) return std::nullopt;
        return found->second;
    }
    // Null when no body was set, or when the one set has since been destroyed.
    Engine::Object* PlayerBody() const override { return Body.Get(); }

    std::map<std::string, CodeBase::StiltOwner> Owners;
    Engine::Ref<Engine::Object> Body;
};

/// A level's world: the game's components, its configuration, and recording stand-ins for the services.
class LevelTest : public WorldTest {
protected:
    // Runs after the members below are constructed, so the services bound here already exist.
    // Types are registered before the spawn further down, which needs one of them.
    LevelTest() {
        CodeBase::RegisterCommonComponents(world.Types());
        CodeBase::RegisterCharacterComponents(world.Types());
        CodeBase::RegisterWorldComponents(world.Types());
        // Written through the shared pointer that configs also holds, so these layers are what the
        // config service gives out. Objects a test spawns as ground must be on these layers to be
        // found as such.
        general->GroundLayer = Engine::LayerMask::Of(3);
        general->GroundFailLayer = Engine::LayerMask::Of(4);
        general->GroundMovingLayer = Engine::LayerMask::Of(7);
        Engine::Container& services = world.AllScenes().ProjectServices();
        services.BindInstance<CodeBase::ISoundsService>(sounds);
        services.BindInstance<CodeBase::IEffectsPlayer>(effects);
        services.BindInstance<CodeBase::IGameStateMachine>(machine);
        services.BindInstance<CodeBase::ILevelCharacters>(characters);
        services.BindInstance<CodeBase::IPersistentProgressService>(progress);
        services.BindInstance<CodeBase::IConfigsService>(configs);
        // Raycasts are real, not faked: the component is spawned into the world and its object has
        // to outlive the scene, as the container keeps pointing at it.
        Engine::Object& raycasts = Spawn(R"({"components": {"PhysicsRaycastProvider": {}}})");
        raycasts.KeepAcrossLoads();  // A scene that loads over the first one still casts through it.
        services.BindInstance<CodeBase::IPhysicsRaycastProvider>(raycasts.Get<CodeBase::PhysicsRaycastProvider>());
    }

    FakeSounds sounds;
    FakeEffects effects;
    FakeStateMachine machine;
    FakeCharacters characters;
    FakeProgress progress;
    std::shared_ptr<CodeBase::GeneralConfig> general = std::make_shared<CodeBase::GeneralConfig>();
    std::shared_ptr<CodeBase::StepHelperConfig> stepHelperConfig = std::make_shared<CodeBase::StepHelperConfig>();
    /// Without materials: a number pickup keeps the look it was made with.
    std::shared_ptr<CodeBase::PickupsConfig> pickupsConfig = std::make_shared<CodeBase::PickupsConfig>();
    /// One plain Beach level, which every level number finds.
    std::shared_ptr<CodeBase::LevelsConfig> levels = [] {
        auto levels = std::make_shared<CodeBase::LevelsConfig>();
        Engine::JsonReader::Parse(R"({"_levels": [{"Biome": "Beach"}]})", "test").ReadInto(*levels);
        return levels;
    }();
    /// What a splat of gum on a level reads when it is made.
    std::shared_ptr<CodeBase::GumConfig> gumConfig = std::make_shared<CodeBase::GumConfig>();
    // Must stay below the configs it lists. Members are initialised in the order they are
    // declared, and this one copies the pointers, so placed higher it would copy pointers not yet
    // made.
    FakeConfigs configs{{general, stepHelperConfig, pickupsConfig, levels, gumConfig}};
};

}  // namespace Testing
