#pragma once

namespace Engine {
class ComponentTypes;
}

namespace CodeBase {

/// Lets content name the input service and the pointer's world position.
void RegisterInputComponents(Engine::ComponentTypes& types);

}  // namespace CodeBase
