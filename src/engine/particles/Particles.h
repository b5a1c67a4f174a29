#pragma once

#include <functional>
#include <vector>

#include "engine/particles/ParticleBatch.h"
#include "engine/scene/System.h"

namespace Engine {

class Object;
class ParticleSystem;

/// Gathers what the enabled particle systems show, once a frame in the layout phase, for them and the canvases to
/// draw until the next.
class Particles final : public System {
public:
    void Add(ParticleSystem& system);
    void Remove(const ParticleSystem& system);

    /// Takes each enabled system's particles for this frame's drawing, and fills `OnCanvas` anew with those of the
    /// systems on a canvas that show any, in the order in which the systems were enabled.
    void Collect();

    /// Whether an object lies under a canvas drawn on the screen, so that the canvas draws its particles rather
    /// than the cameras: `IsOnScreenCanvas`. Without it every system is in the world.
    std::function<bool(const Object&)> IsOnCanvas;

    /// For the canvases: each takes those whose `Source` lies below it, through `AppendToCanvas`.
    std::vector<ParticleBatch> OnCanvas;

private:
    std::vector<Ref<ParticleSystem>> _systems;
};

}  // namespace Engine
