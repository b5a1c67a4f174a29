#pragma once

namespace Engine {
class ComponentTypes;
}

namespace Halvoro {

/// Lets content name the components of the SDK.
void RegisterSdkComponents(Engine::ComponentTypes& types);

}  // namespace Halvoro
