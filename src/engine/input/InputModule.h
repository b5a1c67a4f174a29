#pragma once

namespace Engine {

class World;

/// Adds the input system, fed by the raw pointers, the typed text entry, and the haptics, which rumble nothing until
/// given a motor.
void RegisterInput(World& world);

}  // namespace Engine
