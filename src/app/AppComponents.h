#pragma once

namespace Engine {
class ComponentTypes;
class World;
}  // namespace Engine

namespace CodeBase {

void RegisterAppComponents(Engine::ComponentTypes& types);

/// Adds the component types of every folder of the game to the world, so that its content can name them.
void InstallGame(Engine::World& world);

}  // namespace CodeBase
