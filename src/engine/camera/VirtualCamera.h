#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class CameraRig;

/// Where a camera stands and looks, and how wide it sees.
struct CameraPose {
    Vec3 Position{0};
    Quat Rotation;
    float FieldOfView = 40;  ///< Vertical, in degrees.
};

/// A camera that is not drawn: it places its own object, and a `CameraBrain` makes the real camera follow the
/// enabled one of highest priority. It looks along its own forward axis, or turns to face `LookAt`, and moves so
/// that `Follow` (the centre of its `TargetGroup`, if it has one) sits at the screen position.
///
/// Its motion depends only on where its targets were at the end of each frame and on the time between, and it
/// treats a target as moving steadily in between, so a steadily moving group is framed alike at any frame rate.
class VirtualCamera final : public Component {
public:
    static void Describe(Fields<VirtualCamera>& fields);
    void Construct(CameraRig& rig) { _rig = &rig; }

    CameraPose Pose() const;
    /// Goes to its goal on the next update without damping, as for a cut.
    void Snap() { _hasGoal = false; }

    /// For `CameraRig`: once a frame, with the shape of the screen that shows it.
    void Update(float seconds, float aspect);
    /// Rises each time one is enabled, so that the latest wins a tie of priority.
    long EnabledOrder() const { return _enabledOrder; }

    int Priority = 10;
    Ref<Object> Follow;
    Ref<Object> LookAt;
    float FieldOfView = 40;           ///< Vertical, in degrees.
    Vec2 ScreenPosition{0.5f, 0.5f};  ///< Where `Follow` sits: 0 is the left or bottom edge, 1 the right or top.
    /// Seconds for the camera to make up about two thirds of a gap, along its own right, up and forward axes;
    /// 0 keeps it on its goal.
    Vec3 Damping{0};
    float Distance = 10;  ///< World units along its forward axis to `Follow`, unless the group sets it.
    /// Above 0: the distance at which a group fills at most these fractions of the screen's width and height,
    /// within `MinDistance` and `MaxDistance`. A figure that strides ahead wants a loose width and a firm height,
    /// so that its size on screen follows its height rather than its stride.
    Vec2 GroupFraming{0};
    /// With `GroupFraming`: how far ahead of the group's centre, along the camera's right, stays in view, in
    /// multiples of the group's height, so that a figure with longer legs, and so a longer stride, sees further.
    float Lead = 0;
    float MinDistance = 1;
    float MaxDistance = 100;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Where it would stand with no damping.
    Vec3 Goal(Quat rotation, float aspect) const;

    CameraRig* _rig = nullptr;
    Vec3 _lastGoal{0};
    long _enabledOrder = 0;
    bool _hasGoal = false;
};

}  // namespace Engine
