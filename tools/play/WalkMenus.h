#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace Engine {
class World;
}

namespace Play {

/// What the menus put in the way of a run before it starts, tapped past as a player would: the offer of longer
/// stilts (its free button, else its close), the length upgrade while its lesson holds the level back, and the free
/// longer stilts on the level whose lesson points at them.
class WalkMenus {
public:
    explicit WalkMenus(Engine::World& world) : _world(world) {}

    /// Before each frame of a walk. True while a tap is under way, or while what stands in the way cannot be tapped
    /// yet (a menu still opening, an offer on its way), so that the walk holds off its own press.
    bool Clear();

private:
    /// The name of the button to tap, or empty when nothing is in the way.
    std::string Target() const;

    Engine::World& _world;
    std::optional<Engine::Vec2> _pressedAt;  ///< A tap's press, let go on the next frame.
    std::string _waitingFor;                 ///< The last target.
    float _waited = 0;                       ///< Seconds that it has not been tappable.
};

}  // namespace Play
