#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Posing;

/// Moves bones toward a goal after the animation of the frame. It works only below an enabled `Rig`, and a
/// disabled constraint leaves its bones alone, so that a ragdoll may move them.
class RigConstraint : public Component {
public:
    static void Describe(Fields<RigConstraint>& fields);

    float Weight = 1;  ///< 0..1: 0 keeps the animated pose, 1 reaches the goal.

private:
    friend class Rig;

    virtual void Solve(float weight) = 0;
    /// Forgets what was learnt from the pose at the first solve.
    virtual void Forget() {}
};

/// Runs the constraints at or below its object, parents first and in sibling order, so that a constraint may
/// place what a later one reads. Beside an animator it works only while the animator is enabled, so that turning
/// the animation off for a ragdoll turns the whole pose off.
class Rig final : public Component {
public:
    static void Describe(Fields<Rig>& fields);
    void Construct(Posing& posing) { _posing = &posing; }

    /// Gathers the constraints again, after some were added or their bones replaced, and lets them learn the
    /// pose afresh. Takes effect at the next pose.
    void Rebuild();
    /// For `Posing`.
    void Evaluate();

    float Weight = 1;  ///< 0..1, times each constraint's own.

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Posing* _posing = nullptr;
    std::vector<Ref<RigConstraint>> _constraints;
    bool _isBuilt = false;
};

}  // namespace Engine
