/*
 * Moves its object so that the followed target appears at a chosen point of the screen. `Update`
 * turns toward `LookAt` first, because `Goal` works out the undamped position from the rotation.
 * The object then trails that goal by a lag per axis, with `_lastGoal` and `_hasGoal` carrying the
 * motion between frames. `Pose` gives the result to whoever shows this camera.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/assets/Codecs.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/TargetGroup.h"
#include "engine/scene/Object.h"

namespace Engine {

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields("Priority", &VirtualCamera::Priority)("Follow", &VirtualCamera::Follow)("LookAt", &VirtualCamera::LookAt)(
        "FieldOfView", &VirtualCamera::FieldOfView)("ScreenPosition", &VirtualCamera::ScreenPosition)(
        "Damping", &VirtualCamera::Damping)("Distance", &VirtualCamera::Distance)(
        "GroupFraming", &VirtualCamera::GroupFraming)("Lead", &VirtualCamera::Lead)(
        "MinDistance", &VirtualCamera::MinDistance)("MaxDistance", &VirtualCamera::MaxDistance);
}

void VirtualCamera::WhenEnabled() {
    _enabledOrder = _rig->Add(*this);
    Snap();
}

void VirtualCamera::WhenDisabled() { _rig->Remove(*this); }

CameraPose VirtualCamera::Pose() const { return {Self().Position(), Self().Rotation(), FieldOfView}; }

Vec3 VirtualCamera::Goal(Quat rotation, float aspect) const {
    // Half the view's height at distance 1, so a field of 90 degrees gives 1; the clamp keeps it
    // positive and finite.
    const float tanHalf = std::tan(std::clamp(FieldOfView, 1.0f, 179.0f) * Deg2Rad / 2);
    Vec3 target = Follow->Position();
    float distance = Distance;
    const TargetGroup* group = Follow->Find<TargetGroup>();
    if (group && !group->IsEmpty()) {
        const Bounds bounds = group->BoundsIn(rotation);
        target = rotation * bounds.Center;
        if (GroupFraming.x > 0 && GroupFraming.y > 0) {
            // With `tanHalf` 1, a group 4 high and a `GroupFraming.y` of 0.5, the near face must
            // be 4 / 0.5 / 2 = 4 units away.
            const Vec3 size = bounds.Size();
            // The group's near face fills the fractions; the lead lies at the depth of its centre.
            float fit =
                std::max(size.y / GroupFraming.y / (2 * tanHalf), size.x / GroupFraming.x / (2 * tanHalf * aspect)) +
                bounds.Extents.z;
            const float ahead = 1 - ScreenPosition.x;
            // Backs off until the space between the target's screen position and the right edge
            // holds `Lead` group heights.
            if (Lead > 0 && ahead > 0) fit = std::max(fit, Lead * size.y / (ahead * 2 * tanHalf * aspect));
            // The inner maximum keeps the range valid when `MaxDistance` is below `MinDistance`,
            // which `clamp` does not allow.
            distance = std::clamp(fit, MinDistance, std::max(MinDistance, MaxDistance));
        }
    }
    // Moving the camera one way shifts the target the other way: at x 0.75, distance 10, `tanHalf`
    // 1 and aspect 1 it sits 5 units to the left.
    const Vec2 offset = (ScreenPosition - 0.5f) * 2.0f * distance * tanHalf * Vec2(aspect, 1);
    return target - rotation * Vec3(offset, distance);
}

void VirtualCamera::Update(float seconds, float aspect) {
    Object& self = Self();
    if (LookAt) {
        const Vec3 toTarget = LookAt->Position() - self.Position();
        if (glm::length(toTarget) > 1e-5f) self.SetRotation(LookRotation(toTarget));
    }
    if (!Follow) return;
    const Quat rotation = self.Rotation();
    const Vec3 goal = Goal(rotation, aspect);
    // A NaN stored in `_lastGoal` would spoil the following frames as well.
    if (!IsFinite(goal)) return;
    if (!_hasGoal) {
        self.SetPosition(goal);
    } else if (seconds > 0) {
        // First-order lag behind a goal that moves steadily through the frame, solved exactly, per axis.
        const Quat toCamera = glm::inverse(rotation);
        const Vec3 lag = toCamera * (self.Position() - _lastGoal);
        const Vec3 velocity = toCamera * (goal - _lastGoal) / seconds;
        Vec3 behind(0);
        for (int axis = 0; axis < 3; ++axis) {
            const float time = Damping[axis];
            // An axis without damping keeps 0 and sits exactly on the goal.
            if (!(time > 0)) continue;
            // The lag settles at velocity times damping: a goal moving 2 units a second with
            // damping 0.5 ends up 1 unit ahead.
            behind[axis] = (lag[axis] + velocity[axis] * time) * std::exp(-seconds / time) - velocity[axis] * time;
        }
        self.SetPosition(goal + rotation * behind);
    } else {
        // `_lastGoal` stays as it is when no time passes, so movement of the goal meanwhile counts
        // in the next step's velocity.
        return;
    }
    _lastGoal = goal;
    _hasGoal = true;
}

}  // namespace Engine
