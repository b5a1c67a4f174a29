#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Objects that a virtual camera frames together, each a sphere of its radius. A weight below 1 draws a member
/// toward the others and shrinks it, so that a member whose weight is tweened fades into or out of the frame.
class TargetGroup final : public Component {
public:
    struct Member {
        static void Describe(Fields<Member>& fields);

        Ref<Object> Object;
        float Weight = 1;  ///< Not below 0; 0 leaves the member out.
        float Radius = 1;  ///< World units.
    };

    static void Describe(Fields<TargetGroup>& fields);

    /// True when no living member has weight.
    bool IsEmpty() const;
    /// The weighted mean of the members' positions; the group's own position when it is empty.
    Vec3 Average() const;
    /// The box around the members, in the axes of `frame` (such as a camera's rotation): its centre and extents
    /// are along those axes, so `frame * Center` is a world point.
    Bounds BoundsIn(Quat frame) const;

    std::vector<Member> Members;
};

}  // namespace Engine
