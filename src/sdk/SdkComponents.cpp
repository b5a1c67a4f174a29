#include "sdk/SdkComponents.h"

#include "engine/scene/ComponentTypes.h"

namespace Halvoro {

void RegisterSdkComponents([[maybe_unused]] Engine::ComponentTypes& types) {}

}  // namespace Halvoro
