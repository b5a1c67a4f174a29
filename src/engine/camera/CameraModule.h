#pragma once

namespace Engine {

class World;

/// Virtual cameras, target groups and brains, and the system that moves them.
void RegisterCameraComponents(World& world);

}  // namespace Engine
