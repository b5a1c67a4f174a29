#pragma once

namespace Engine {
class ComponentTypes;
}

namespace CodeBase {

/// The flying icons and the popups, for content to name.
void RegisterRewardsComponents(Engine::ComponentTypes& types);

}  // namespace CodeBase
