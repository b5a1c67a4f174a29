#pragma once

#include "core/Feedback.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace Engine {
class ParticleSystem;
}

namespace CodeBase {

class IAssetsProvider;
class IConfigsService;
class IUIMediator;

/// Shows the game's particle effects by id: in the level, at a point of the level camera's viewport, or at a level
/// point carried over onto the UI. Every play makes a fresh instance that ends by itself; a caller that keeps one
/// from a task may destroy it sooner. A zero `direction` keeps the effect's own rotation, any other turns it to look
/// along it. An id without an entry fails: logged from `Play`, thrown at whoever awaits a task.
class IEffectsPlayer {
public:
    using PlayOperation = Engine::Task<Engine::Ref<Engine::ParticleSystem>>;

    virtual ~IEffectsPlayer() = default;

    /// Loads the effects marked for prewarming, one after another; the boot awaits it before anything plays.
    virtual Engine::Task<> Construct(IAssetsProvider& assetsProvider, IConfigsService& configsService,
                                     IUIMediator& uiMediator) = 0;

    /// Fire and forget.
    virtual void Play(eEffects id, Engine::Vec3 at, Engine::Vec3 direction) = 0;
    /// Every system of the effect starts in `color`.
    virtual void Play(eEffects id, Engine::Vec3 at, Engine::Color color, Engine::Vec3 direction) = 0;
    /// Completes once the effect is playing.
    virtual PlayOperation PlayAsync(eEffects id, Engine::Vec3 at, Engine::Vec3 direction) = 0;
    virtual PlayOperation PlayAsync(eEffects id, Engine::Vec3 at, Engine::Color color, Engine::Vec3 direction) = 0;
    /// On the UI, over the level; `viewportPosition` runs 0..1 across the level camera's view from the bottom left.
    virtual PlayOperation PlayAtUIViewport(eEffects id, Engine::Vec2 viewportPosition, Engine::Vec3 direction) = 0;
    /// On the UI, over the level point (x, y, 0).
    virtual PlayOperation PlayAtUI(eEffects id, Engine::Vec2 sceneWorldPosition, Engine::Vec3 direction) = 0;
    /// Loads the effect's template, so that a play about to come shows in the frame it is asked for.
    virtual Engine::Task<> Warmup(eEffects id) = 0;
};

}  // namespace CodeBase
