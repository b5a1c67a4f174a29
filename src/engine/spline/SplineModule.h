/*
 * Declares the call that adds the spline components to a world.
 */
#pragma once

namespace Engine {

class World;

void RegisterSplineComponents(World& world);

}  // namespace Engine
