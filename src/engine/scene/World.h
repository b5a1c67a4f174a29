#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/inject/Container.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/System.h"

namespace Engine {

class HookLists;
class Routines;
class Scenes;
class TweenList;

/// Where systems join a frame, in this order. The physics, animation and camera phases rest during a suspension.
enum class Phase {
    Input,        ///< Before pending starts.
    PhysicsStep,  ///< Every 1/120 s of game time, after `EveryPhysicsStep`.
    Loads,        ///< After `EveryFrame` and routines, before tweens.
    Animation,    ///< After tweens and container ticks.
    Cameras,      ///< After `AfterFrame`.
    Layout,       ///< The last one before destruction.
    EndOfFrame,   ///< After destruction.
};

/// Everything that runs: the clock, the scenes, routines, tweens and systems. It needs no window.
/// One exists at a time, so that a routine, a tween or a new object can find it.
class World {
public:
    struct Options {
        std::filesystem::path AssetsFolder;
        std::uint32_t Seed = 1;
        Clock::Date StartDate;
    };

    explicit World(const Options& options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    /// Runs one frame, `seconds` of real time after the last, up to drawing.
    void Step(double seconds);
    Event<>& At(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// Creates a part of the engine and binds it by its type. Systems are destroyed last, in reverse order.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        const auto system = std::make_shared<T>(std::forward<Args>(args)...);
        _systems.push_back(system);
        _services.BindInstance<T>(*system);
        return *system;
    }

    /// The engine's container, above the project's. It holds the systems, `World`, `Clock` and `Random`.
    Container& Services() { return _services; }
    ComponentTypes& Types() { return _types; }

    /// Stops game time and everything that is not on `overlay` or below it, until `Resume` or its destruction.
    /// The overlay animates on unscaled time.
    void Suspend(Object& overlay);
    void Resume() { _overlay = nullptr; }
    Object* Overlay() const { return _overlay.Get(); }
    /// False for what a suspension holds still.
    bool IsRunning(const Tracked& owner) const;

    /// Destroys the objects, running their hooks, and then the project's services. The systems stay.
    void EndGame();

    // For the engine's own use.
    Clock& FrameClock() { return _clock; }
    Random& Generator() { return _random; }
    Scenes& AllScenes() { return *_scenes; }
    HookLists& Hooks() { return *_hooks; }
    Routines& AllRoutines() { return *_routines; }
    TweenList& AllTweens() { return *_tweens; }

private:
    void StepPhysics();

    Clock _clock;
    Random _random;
    Container _services;
    ComponentTypes _types;
    std::array<Event<>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> _phases;
    std::unique_ptr<HookLists> _hooks;
    std::unique_ptr<Routines> _routines;
    std::unique_ptr<TweenList> _tweens;
    std::vector<std::shared_ptr<void>> _systems;
    std::unique_ptr<Scenes> _scenes;
    Ref<Object> _overlay;
};

/// The current world's seeded generator: `Rng().Range(0, 3)`.
Random& Rng();

}  // namespace Engine
