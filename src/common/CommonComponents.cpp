#include "common/CommonComponents.h"

#include "common/CurrencyType.h"
#include "engine/scene/ComponentTypes.h"

namespace CodeBase {

void RegisterCommonComponents(Engine::ComponentTypes& types) { types.Add<CurrencyType>(); }

}  // namespace CodeBase
