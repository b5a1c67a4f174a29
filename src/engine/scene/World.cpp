/*
 * Sets up the parts of the engine, drives them through each frame in a fixed order and takes them
 * down again. Step advances the clock, then alternates hooks, routines and tweens with the phases
 * that systems join, and leaves destruction until nearly the end. The overlay, if there is one,
 * decides which of these steps rest.
 */
#include "engine/scene/World.h"

#include "engine/assets/Assets.h"
#include "engine/base/Error.h"
#include "engine/routines/Routines.h"
#include "engine/scene/HookLists.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TweenList.h"

namespace Engine {
namespace {

World* current = nullptr;

}  // namespace

World::World(const Options& options) : _clock(options.StartDate), _random(options.Seed), _services(nullptr) {
    if (current) throw Error("A second world was made while one exists");
    // Set before the parts are made, so that their constructors can already call Current().
    current = this;
    try {
        _services.BindInstance<World>(*this);
        _services.BindInstance<Clock>(_clock);
        _services.BindInstance<Random>(_random);
        _hooks = std::make_unique<HookLists>();
        _routines = std::make_unique<Routines>();
        _tweens = std::make_unique<TweenList>();
        _scenes = std::make_unique<Scenes>(_services);
        _services.BindInstance<Scenes>(*_scenes);
        AddSystem<Assets>(options.AssetsFolder);
    } catch (...) {
        // A missing assets folder must not leave a world behind that is half made.
        _scenes.reset();
        current = nullptr;
        throw;
    }
}

World::~World() {
    // The hooks run while routines, tweens and systems all still stand.
    EndGame();
    // Routine frames and tweens go while everything that they may point at is still there.
    _routines->StopAll();
    _tweens->KillAll();
    // EndGame leaves two fresh, empty scenes behind, which go here, ahead of the systems.
    _scenes.reset();
    while (!_systems.empty()) _systems.pop_back();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw Error("There is no world");
    return *current;
}

void World::Step(double seconds) {
    _clock.Advance(seconds, Overlay() != nullptr);
    At(Phase::Input)();
    _hooks->RunPendingStarts();
    // The overlay is asked for anew at each point, since a hook may suspend or resume in
    // mid-frame.
    if (!Overlay()) StepPhysics();
    _hooks->RunFrame();
    _routines->Advance();
    At(Phase::Loads)();
    _tweens->Advance();
    Guarded(&_scenes->ProjectServices(), [this] { _scenes->ProjectServices().Tick(); });
    if (!Overlay()) At(Phase::Animation)();
    _hooks->RunAfterFrame();
    if (!Overlay()) At(Phase::Cameras)();
    At(Phase::Layout)();
    _scenes->DestroyPending();
    At(Phase::EndOfFrame)();
}

void World::Suspend(Object& overlay) { _overlay = &overlay; }

bool World::IsRunning(const Tracked& owner) const {
    const Object* overlay = Overlay();
    if (!overlay || dynamic_cast<const System*>(&owner)) return true;
    // During a suspension, an owner without a host object is held still unless it is a System.
    const Object* host = owner.Host();
    return host && host->IsAtOrBelow(*overlay);
}

void World::EndGame() {
    _overlay = nullptr;
    _scenes->DestroyEverything();
}

void World::StepPhysics() {
    // A frame may take several steps or none: at 1/120 s each, 1/60 s of game time makes about
    // two.
    while (_clock.TakePhysicsStep()) {
        _hooks->RunPhysicsStep();
        At(Phase::PhysicsStep)();
    }
}

Random& Rng() { return World::Current().Generator(); }

}  // namespace Engine
