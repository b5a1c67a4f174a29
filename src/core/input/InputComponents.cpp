/*
 * Registers the two input components with the engine's type table, so both must be
 * default-available to it there.
 */
#include "core/input/InputComponents.h"

#include "core/input/InputService.h"
#include "core/input/PointerWorldPosition.h"
#include "engine/scene/ComponentTypes.h"

namespace CodeBase {

void RegisterInputComponents(Engine::ComponentTypes& types) {
    types.Add<InputService>();
    types.Add<PointerWorldPosition>();
}

}  // namespace CodeBase
