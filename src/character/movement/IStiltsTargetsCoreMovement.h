#pragma once

#include "common/Basics.h"
#include "common/Side.h"

namespace CodeBase {

/// Moves a character's two foot targets only where the body can still stand between them.
class IStiltsTargetsCoreMovement {
public:
    virtual ~IStiltsTargetsCoreMovement() = default;

    virtual Object& TargetL() const = 0;
    virtual Vec3 TargetLPosition() const = 0;
    virtual Object& TargetR() const = 0;
    virtual Vec3 TargetRPosition() const = 0;
    /// The farthest and nearest distances from each foot at which the body may stand.
    virtual float MaxRadiusL() const = 0;
    virtual float MinRadiusL() const = 0;
    virtual float MaxRadiusR() const = 0;
    virtual float MinRadiusR() const = 0;
    /// How far each target moved between the two latest frames.
    virtual Vec3 TargetLDelta() const = 0;
    virtual Vec3 TargetRDelta() const = 0;
    /// The left foot for `Left`, the right foot for every other side.
    virtual Vec3 GetTargetPosition(eSide side) const = 0;
    /// The foot with the larger x; `Left` only when it is strictly ahead, so a tie gives `Right`.
    virtual eSide GetFurthestTarget(Object*& furthestTarget, Object*& closestTarget) const = 0;
    virtual void MoveTargetL(Vec3 targetPosition) = 0;
    virtual void MoveTargetR(Vec3 targetPosition) = 0;
    /// The first-named foot leads: it is the one held back when the pair cannot be solved.
    virtual void MoveTargetLAndR(Vec3 targetPositionL, Vec3 targetPositionR, bool nowBody) = 0;
    virtual void MoveTargetRAndL(Vec3 targetPositionL, Vec3 targetPositionR, bool nowBody) = 0;

    eSide GetFurthestTarget() const {
        Object* furthest = nullptr;
        Object* closest = nullptr;
        return GetFurthestTarget(furthest, closest);
    }
};

}  // namespace CodeBase
