/*
 * Adds the shared scene components, from the currency marker to the collision detector and the
 * authoring helpers, to the type table that the caller passes in. The function keeps nothing
 * itself, so the registrations live in that table.
 */
#include "common/CommonComponents.h"

#include "common/CurrencyType.h"
#include "common/components/SceneAuthoring.h"
#include "common/components/SceneComponents.h"
#include "common/physics/CollisionDetector.h"
#include "engine/scene/ComponentTypes.h"

namespace CodeBase {

void RegisterCommonComponents(Engine::ComponentTypes& types) {
    types.Add<CurrencyType>();
    types.Add<CollisionDetector>();
    types.Add<EditorTransformFreezer>();
    types.Add<SceneObjectsGenerator>();
    types.Add<MaterialsReplacer>();
    types.Add<RemoveAllChildColliders>();
    types.Add<ScaleParentIndependent>();
    types.Add<RotateToCamera>();
    types.Add<SetGameFPS>();
    types.Add<ParticlesOnTopOfTheMeshConstraint>();
}

}  // namespace CodeBase
