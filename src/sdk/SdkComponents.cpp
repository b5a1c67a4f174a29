#include "sdk/SdkComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "sdk/startup/SDKStarter.h"

namespace Halvoro {

void RegisterSdkComponents(Engine::ComponentTypes& types) { types.Add<SDKStarter>(); }

}  // namespace Halvoro
