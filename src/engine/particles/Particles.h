#pragma once

#include <functional>
#include <vector>

#include "engine/particles/ParticleBatch.h"
#include "engine/scene/System.h"

namespace Engine {

class Object;
class ParticleSystem;

/// Gathers what the enabled particle systems show, once a frame in the layout phase, for the drawing side and the
/// canvases to read until the next.
class Particles final : public System {
public:
    void Add(ParticleSystem& system);
    void Remove(const ParticleSystem& system);

    /// Fills the two lists anew, in the order in which the systems were enabled, leaving out empty ones.
    void Collect();

    /// Whether an object lies under a canvas drawn on the screen, so that the canvas draws its particles rather
    /// than the cameras; set by the canvas side. Without it every system is in the world.
    std::function<bool(const Object&)> IsOnCanvas;

    std::vector<ParticleBatch> InWorld;
    /// For the canvases: each takes those whose `Source` lies below it, through `AppendToCanvas`.
    std::vector<ParticleBatch> OnCanvas;

private:
    std::vector<Ref<ParticleSystem>> _systems;
};

}  // namespace Engine
