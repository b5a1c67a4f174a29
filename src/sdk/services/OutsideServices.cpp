/*
 * Resolves the holder from the world on each call, caching nothing.
 */
#include "sdk/services/OutsideServices.h"

#include "engine/scene/World.h"

namespace Halvoro {

OutsideServices& OutsideServices::Of(Engine::World& world) { return world.Services().Resolve<OutsideServices>(); }

}  // namespace Halvoro
