#pragma once

namespace Engine {
class ComponentTypes;
}

namespace CodeBase {

/// The components of this folder that content may name.
void RegisterCoreComponents(Engine::ComponentTypes& types);

}  // namespace CodeBase
