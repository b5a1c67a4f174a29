#pragma once

#include "engine/rig/Rig.h"

namespace Engine {

/// Bends a chain of two bones so that its tip reaches the target: a hip, a knee and a foot, or a shoulder, an
/// elbow and a hand. The tip may be any object below the middle bone, such as the end of a stilt strapped to the
/// shin: the second bone's length is measured from the middle bone to the tip at every solve, so a tip that moves
/// along the bone is followed. The joint bends toward the hint (the knee forward); out of reach the chain points
/// straight at the target.
///
/// The result depends only on where the target, the hint and the bones' own children are, never on the pose of
/// the frame before, so it is alike at any frame rate.
class TwoBoneIK final : public RigConstraint {
public:
    static void Describe(Fields<TwoBoneIK>& fields);

    Ref<Object> Root;
    Ref<Object> Mid;
    Ref<Object> Tip;
    Ref<Object> Target;
    Ref<Object> Hint;                ///< Optional: without it the joint keeps bending the way it does.
    float TargetRotationWeight = 0;  ///< 0..1: how far the tip turns to the target's rotation.

private:
    void Solve(float weight) override;
    void Forget() override { _isLearnt = false; }
    /// Which way each bone bends, in its own frame, from the pose and the hint.
    void Learn(Vec3 root, Vec3 mid, Vec3 tip);
    Vec3 BendDirection(Vec3 root, Vec3 mid, Vec3 along) const;

    Vec3 _rootNormal{0, 0, 1};
    Vec3 _midNormal{0, 0, 1};
    bool _isLearnt = false;
};

}  // namespace Engine
