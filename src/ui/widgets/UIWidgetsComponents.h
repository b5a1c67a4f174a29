#pragma once

namespace Engine {
class ComponentTypes;
}

namespace CodeBase {

/// The attention animations, the progress bars and the small widgets, for content to name.
void RegisterUIWidgetsComponents(Engine::ComponentTypes& types);

}  // namespace CodeBase
