#pragma once

#include <map>
#include <memory>

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class GeneralConfig;
class IConfigsService;
class IStiltsTargetsCoreMovement;
class StiltsSmartMover;
class StiltsTargetsCollisionsDetector;
class StiltsTargetsMover;

/// Keeps a foot that lands on moving ground on the point it touched, in the platform's own space, until that foot
/// takes its next step; the landing then counts as a success.
class CharacterTargetsSticking final : public Component {
public:
    void Construct(IConfigsService& configsService);

    bool IsStickingL() const { return IsSticking(eSide::Left); }
    bool IsStickingR() const { return IsSticking(eSide::Right); }
    bool IsSticking(eSide side) const { return _currentStickData.contains(side); }
    bool IsSticking() const { return !_currentStickData.empty(); }
    Vec3 GetTargetStickPointL() const { return GetTargetStickPoint(eSide::Left); }
    Vec3 GetTargetStickPointR() const { return GetTargetStickPoint(eSide::Right); }
    /// On the platform's surface under the point one unit above the anchor, in the platform's space.
    Vec3 GetTargetStickPoint(eSide side) const;
    bool IsMovingPlatform(const Object& object) const;
    void StickToCollider(eSide side, Engine::Collider& stickTarget);
    void Unstick(eSide side) { _currentStickData.erase(side); }

private:
    struct StickData {
        Ref<Engine::Collider> Collider;
        Vec3 Anchor{0};  ///< In the collider's local space.
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void StepStarted(eSide side);
    void TryStick(eSide side, Engine::Collider& collider);

    StiltsTargetsCollisionsDetector* _targetsCollisionsDetector = nullptr;
    StiltsTargetsMover* _targetsMover = nullptr;
    std::shared_ptr<GeneralConfig> _generalConfig;
    std::map<eSide, StickData> _currentStickData;
    IStiltsTargetsCoreMovement* _targetsCoreMovement = nullptr;
    bool _stickingAllowed = false;  ///< From the first step on, so that a figure placed on a platform stays put.
    StiltsSmartMover* _smartMover = nullptr;
};

}  // namespace CodeBase
