/*
 * Keeps the list of particle systems and, on each Collect, has every one take its snapshot and
 * copies those that show something on a canvas into `OnCanvas`.
 */
#include "engine/particles/Particles.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace Engine {

void Particles::Add(ParticleSystem& system) { _systems.emplace_back(&system); }

void Particles::Remove(const ParticleSystem& system) {
    std::erase_if(_systems, [&system](const Ref<ParticleSystem>& each) { return each.Get() == &system; });
}

void Particles::Collect() {
    OnCanvas.clear();
    // Dead references go first, because the loop below follows each one unchecked.
    std::erase_if(_systems, [](const Ref<ParticleSystem>& each) { return !each; });
    for (const Ref<ParticleSystem>& system : _systems) {
        const bool isOnCanvas = IsOnCanvas && IsOnCanvas(system->Self());
        const ParticleBatch& batch = system->Gather(isOnCanvas);
        if (isOnCanvas && !batch.Sprites.empty()) OnCanvas.push_back(batch);
    }
}

}  // namespace Engine
