#pragma once

namespace Engine {
class ComponentTypes;
class World;
}  // namespace Engine

namespace CodeBase {

void RegisterAppComponents(Engine::ComponentTypes& types);

/// Adds the component types of every folder of the game to the world, so that its content can name them, and the
/// services outside the game that a test has not set.
void InstallGame(Engine::World& world);

}  // namespace CodeBase
