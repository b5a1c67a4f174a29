#pragma once

namespace Engine {

class World;

/// Adds the mixer, silent until the application opens a sound card, and the sound components.
void RegisterAudio(World& world);

}  // namespace Engine
