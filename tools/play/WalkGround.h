#pragma once

#include <vector>

#include "character/raycasts/IPhysicsRaycastProvider.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace Engine {
class Collider;
class World;
}  // namespace Engine

namespace CodeBase {
class GeneralConfig;
}

namespace Play {

/// What a foot that comes down at a point finds there.
enum class Footing {
    None,    ///< Water, a failing surface or nothing: the step fails.
    Hazard,  ///< Ground in a pool of lava or acid: the foot may stand, but not for long.
    Good,
};

/// The course as the walk sees it: the ground that the landing's cast finds, the pools that harm a standing foot, and
/// the platforms that move, followed from frame to frame so that where their ground will be can be foreseen.
class WalkGround {
public:
    WalkGround(Engine::World& world, CodeBase::IPhysicsRaycastProvider& raycasts,
               const CodeBase::GeneralConfig& general);

    /// Once a frame, before any question, with the last frame's game time: measures how far each moving platform
    /// went since the last call.
    void Follow(float frameSeconds);

    bool HasMovingGround() const { return !_platforms.empty(); }
    bool IsInHazard(float x) const;

    /// What a landing cast from above `foot` will find `seconds` from now, taking each platform on at the speed it
    /// has now.
    Footing Below(CodeBase::Vec3 foot, float seconds) const;

private:
    struct Platform {
        Engine::Ref<Engine::Collider> Collider;
        CodeBase::Vec3 Position{0};
        CodeBase::Vec3 Velocity{0};  ///< Units a second.
    };
    struct Range {
        float From = 0;
        float To = 0;
    };

    CodeBase::IPhysicsRaycastProvider& _raycasts;
    Engine::LayerMask _fixedMask;   ///< What the cast stops on, apart from moving ground.
    Engine::LayerMask _groundMask;  ///< The fixed ground that holds a foot.
    Engine::LayerMask _movingMask;
    std::vector<Platform> _platforms;
    std::vector<Range> _hazards;  ///< Along x, widened by a foot's reach into them.
};

}  // namespace Play
