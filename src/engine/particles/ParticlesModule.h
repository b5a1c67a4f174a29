/*
 * Declares the one call that sets up particles in a world.
 */
#pragma once

namespace Engine {

class World;

void RegisterParticleComponents(World& world);

}  // namespace Engine
