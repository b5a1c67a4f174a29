#pragma once

namespace Engine {

class World;

/// Adds the input system, fed by the raw pointers, and ends its frame after drawing.
void RegisterInput(World& world);

}  // namespace Engine
