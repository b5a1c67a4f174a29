#pragma once

#include <string>

namespace Engine {
class CanvasRect;
class World;
}  // namespace Engine

namespace Play {

class Driver;

/// The visible canvas object of that name whose middle takes a press, or null. `covering` names what lies over
/// one that is covered.
Engine::CanvasRect* FindTappable(Engine::World& world, const std::string& name, std::string& covering);
/// Presses and releases the middle of the object, a frame each.
void TapMiddle(Driver& driver, const Engine::CanvasRect& rect);

}  // namespace Play
