#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "sdk/services/OutsideServices.h"

namespace Halvoro {

void InstallLocalServices(Engine::World& world) {
    auto* services = world.Services().TryResolve<OutsideServices>();
    if (!services) services = &world.AddSystem<OutsideServices>();
    [[maybe_unused]] const std::filesystem::path dataFolder =
        world.Services().Resolve<Engine::Store>().FilePath().parent_path();
    // Each local service fills its slot here, unless a test set its own.
}

}  // namespace Halvoro
