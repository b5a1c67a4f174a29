#pragma once

namespace Engine {

class World;

/// Animators, rigs and their constraints, and the system that poses them.
void RegisterRigComponents(World& world);

}  // namespace Engine
