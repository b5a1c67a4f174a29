#pragma once

namespace Engine {
class ComponentTypes;
}

namespace CodeBase {

/// The components of this folder and its subfolders that content may name.
void RegisterUIComponents(Engine::ComponentTypes& types);

}  // namespace CodeBase
