#pragma once

#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "common/geometry/Vector2d.h"

namespace CodeBase {

class CharacterBodyTargetMover;
class CharacterStiltsEqualizer;
class StiltsInfo;
class StiltsMovementComputer;

/// Moves the foot targets only to places from which the body can still be solved, otherwise to the corrected places
/// that the solver suggests, or lets the equalizer shorten a stilt. Every accepted move places the body.
class StiltsTargetsCoreMovementWorld final : public Component, public IStiltsTargetsCoreMovement {
public:
    static void Describe(Fields<StiltsTargetsCoreMovementWorld>& fields) {
        fields("_targetL", &StiltsTargetsCoreMovementWorld::_targetL)("_targetR",
                                                                      &StiltsTargetsCoreMovementWorld::_targetR);
    }

    Object& TargetL() const override { return *_targetL; }
    Vec3 TargetLPosition() const override { return _targetL->Position(); }
    Object& TargetR() const override { return *_targetR; }
    Vec3 TargetRPosition() const override { return _targetR->Position(); }
    float MaxRadiusL() const override;
    float MinRadiusL() const override;
    float MaxRadiusR() const override;
    float MinRadiusR() const override;
    Vec3 TargetLDelta() const override { return _targetLDelta; }
    Vec3 TargetRDelta() const override { return _targetRDelta; }
    Vec3 GetTargetPosition(eSide side) const override;
    eSide GetFurthestTarget(Object*& furthestTarget, Object*& closestTarget) const override;
    using IStiltsTargetsCoreMovement::GetFurthestTarget;
    void MoveTargetL(Vec3 targetPosition) override;
    void MoveTargetR(Vec3 targetPosition) override;
    void MoveTargetLAndR(Vec3 targetPositionL, Vec3 targetPositionR, bool nowBody) override;
    void MoveTargetRAndL(Vec3 targetPositionL, Vec3 targetPositionR, bool nowBody) override;

    /// The z that every corrected or two-foot move gives the feet.
    float GetWorldZPosition() const { return Self().Position().z; }

private:
    void WhenCreated() override;
    void EveryFrame() override;

    double PartsLengthL() const;
    double PartsLengthR() const;
    bool Solve(Vector2d l, Vector2d r, Vector2d& body, Vector2d& speculatedL, Vector2d& speculatedR);
    void Place(Vector2d l, Vector2d r, Vector2d body, bool nowBody);
    /// Both feet where the body can stand between them; else the `corrected` foot is pulled back to where it can.
    void MoveBothTargets(eSide corrected, Vec3 targetPositionL, Vec3 targetPositionR, bool nowBody);

    Ref<Object> _targetL;
    Ref<Object> _targetR;
    StiltsMovementComputer* _movementComputer = nullptr;
    StiltsInfo* _stiltsInfo = nullptr;
    CharacterBodyTargetMover* _bodyTargetMover = nullptr;
    Vec3 _targetLCachedPosition{0};
    Vec3 _targetLDelta{0};
    Vec3 _targetRCachedPosition{0};
    Vec3 _targetRDelta{0};
    CharacterStiltsEqualizer* _stiltsEqualizer = nullptr;
};

}  // namespace CodeBase
