#include "common/CommonComponents.h"

#include "common/CurrencyType.h"
#include "common/physics/CollisionDetector.h"
#include "engine/scene/ComponentTypes.h"

namespace CodeBase {

void RegisterCommonComponents(Engine::ComponentTypes& types) {
    types.Add<CurrencyType>();
    types.Add<CollisionDetector>();
}

}  // namespace CodeBase
