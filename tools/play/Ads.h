#pragma once

namespace Engine {
class World;
}

namespace Play {

/// Closes the full-screen ad on screen, if there is one, as its close button would; true when there was one.
bool CloseAnyAd(Engine::World& world);

}  // namespace Play
