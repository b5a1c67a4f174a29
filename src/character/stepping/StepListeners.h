#pragma once

#include <optional>

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class IStiltsTargetsCoreMovement;
class StiltsTargetsCollisionsDetector;
class StiltsTargetsMover;

/// Remembers where both feet stood as a landing began, and forgets it as the next step starts. Nothing reads it yet.
class StiltsTargetsSnapper final : public Component {
public:
    struct TipsPositions {
        Vec3 Left;
        Vec3 Right;
        eSide Side = eSide::None;
    };

    const std::optional<TipsPositions>& TipsPositionsCache() const { return _tipsPositionsCache; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void StepStarted(eSide side);
    void LandingStarted(eSide side);

    IStiltsTargetsCoreMovement* _targetsCoreMovement = nullptr;
    StiltsTargetsMover* _targetsMover = nullptr;
    std::optional<TipsPositions> _tipsPositionsCache;
};

/// Hears what a landing foot touches, and leaves it to the sticking and the landing itself.
class CharacterTargetsMovementFinisher final : public Component {
private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Touched(eSide, Engine::Collider&) {}

    StiltsTargetsCollisionsDetector* _targetsCollisionsDetector = nullptr;
};

}  // namespace CodeBase
