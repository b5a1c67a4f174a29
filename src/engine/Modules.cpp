#include "engine/Modules.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace Engine {

void InstallModules(World& world) {
    world.AddSystem<Screen>();
    world.Types().Add<Camera>();
}

}  // namespace Engine
