#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class CollisionDetector;
class GeneralConfig;
class IConfigsService;
class StiltsTargetsMover;

/// Owns the triggers on the two foot targets: a foot's trigger is live while that foot lands, and what it touches is
/// sorted into ground, moving ground and failing ground.
class StiltsTargetsCollisionsDetector final : public Component {
public:
    static void Describe(Fields<StiltsTargetsCollisionsDetector>& fields);

    void Construct(IConfigsService& configsService);

    bool IsInCollisionWithMovingGroundL() const { return !_collisionsMovingGroundL.empty(); }
    bool IsInCollisionWithMovingGroundR() const { return !_collisionsMovingGroundR.empty(); }
    bool IsInCollisionWithMovingGround() const {
        return IsInCollisionWithMovingGroundL() || IsInCollisionWithMovingGroundR();
    }
    /// Every collider of that foot's detectors; other sides match none.
    void ToggleCollider(eSide side, bool value);
    /// A detector tagged 1 is the left foot's, any other the right one's.
    static eSide ConvertCustomTagToSide(int customTag) { return customTag == 1 ? eSide::Left : eSide::Right; }

    Event<eSide, Engine::Collider&> OnCollidedWithGround;
    Event<eSide, Engine::Collider&> OnCollidedWithMovingGround;
    Event<eSide, Engine::Collider&> OnCollidedWithGroundFail;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void LandingStarted(eSide side) { ToggleCollider(side, true); }
    void LandingEnded(eSide side) { ToggleCollider(side, false); }
    void TriggerEntered(Engine::Collider& other, CollisionDetector& detector);
    void TriggerExited(Engine::Collider& other, CollisionDetector& detector);

    std::vector<Ref<CollisionDetector>> _targetsCollisionDetectors;
    std::shared_ptr<GeneralConfig> _generalConfig;
    StiltsTargetsMover* _stiltsTargetsMover = nullptr;
    std::vector<Ref<Engine::Collider>> _targetLCollisions;
    std::vector<Ref<Engine::Collider>> _targetRCollisions;
    std::vector<Ref<Engine::Collider>> _collisionsMovingGroundL;
    std::vector<Ref<Engine::Collider>> _collisionsMovingGroundR;
};

}  // namespace CodeBase
