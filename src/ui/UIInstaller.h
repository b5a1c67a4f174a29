#pragma once

namespace Engine {
class Container;
}

namespace CodeBase {

/// Binds the mediator, the factory, the opener and the registry, one of each for the whole run, in a sub-container
/// of `application`. Only the mediator is exposed to `application`; objects that the factory makes are injected
/// from the sub-container, so they may ask for the UI's services as well as the game's.
void BindUIServices(Engine::Container& application);

}  // namespace CodeBase
