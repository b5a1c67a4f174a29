#pragma once

namespace Engine {
class ComponentTypes;
}

namespace CodeBase {

/// Lets content name the components of this folder.
void RegisterCharacterComponents(Engine::ComponentTypes& types);

}  // namespace CodeBase
