/*
 * Adds component types to the caller's registry: the input ones through their own function, then
 * EditorGridSnapper.
 */
#include "core/CoreComponents.h"

#include "core/authoring/EditorGridSnapper.h"
#include "core/input/InputComponents.h"
#include "engine/scene/ComponentTypes.h"

namespace CodeBase {

void RegisterCoreComponents(Engine::ComponentTypes& types) {
    RegisterInputComponents(types);
    types.Add<EditorGridSnapper>();
}

}  // namespace CodeBase
