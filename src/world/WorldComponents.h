#pragma once

namespace Engine {
class ComponentTypes;
}

namespace CodeBase {

/// Lets content name the components of this folder.
void RegisterWorldComponents(Engine::ComponentTypes& types);

}  // namespace CodeBase
