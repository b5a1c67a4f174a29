/*
 * Sets up particles in a world: adds the system that gathers them, gives it the canvas test, runs
 * it in the layout phase and registers the component type.
 */
#include "engine/particles/ParticlesModule.h"

#include "engine/particles/CanvasParticles.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Particles.h"
#include "engine/scene/World.h"

namespace Engine {

void RegisterParticleComponents(World& world) {
    Particles& particles = world.AddSystem<Particles>();
    particles.IsOnCanvas = &IsOnScreenCanvas;
    world.At(Phase::Layout).Add(&particles, &Particles::Collect);
    world.Types().Add<ParticleSystem>();
}

}  // namespace Engine
