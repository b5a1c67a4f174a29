#pragma once

namespace Engine {

class World;

/// Adds every system and component of the engine that works without a window or a device.
void InstallModules(World& world);

}  // namespace Engine
