#pragma once

namespace Engine {

class World;

/// Registers the drawing components and adds the drawing system.
void RegisterRenderComponents(World& world);

}  // namespace Engine
