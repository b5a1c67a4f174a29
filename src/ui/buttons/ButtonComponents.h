#pragma once

namespace Engine {
class ComponentTypes;
}

namespace CodeBase {

/// The buttons, toggles and their add-ons, for content to name.
void RegisterButtonComponents(Engine::ComponentTypes& types);

}  // namespace CodeBase
