#pragma once

namespace Engine {
class ComponentTypes;
}

namespace CodeBase {

/// Lets content name the components of this folder.
void RegisterMenusComponents(Engine::ComponentTypes& types);

}  // namespace CodeBase
