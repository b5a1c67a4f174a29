/*
 * Reduces the living, weighted members to a mean position and a box that a virtual camera can
 * frame. The queries skip the same members, and `BoundsIn` gathers its spheres around `Average`.
 * Nothing is cached, so changed weights count at the next call.
 */
#include "engine/camera/TargetGroup.h"

#include "engine/assets/Codecs.h"
#include "engine/scene/Object.h"

namespace Engine {

void TargetGroup::Member::Describe(Fields<Member>& fields) {
    fields("Object", &Member::Object)("Weight", &Member::Weight)("Radius", &Member::Radius);
}

void TargetGroup::Describe(Fields<TargetGroup>& fields) { fields("Members", &TargetGroup::Members); }

bool TargetGroup::IsEmpty() const {
    return std::ranges::none_of(Members, [](const Member& member) { return member.Object && member.Weight > 0; });
}

Vec3 TargetGroup::Average() const {
    Vec3 sum(0);
    float total = 0;
    for (const Member& member : Members) {
        // The negated comparison also skips a NaN weight.
        if (!member.Object || !(member.Weight > 0)) continue;
        sum += member.Object->Position() * member.Weight;
        total += member.Weight;
    }
    return total > 0 ? sum / total : Self().Position();
}

Bounds TargetGroup::BoundsIn(Quat frame) const {
    const Quat toFrame = glm::inverse(frame);
    const Vec3 average = toFrame * Average();
    bool isFirst = true;
    Bounds bounds{average, Vec3(0)};
    for (const Member& member : Members) {
        if (!member.Object || !(member.Weight > 0)) continue;
        // Weights above 1 still pull the mean, but neither enlarge the sphere nor push it past its
        // member.
        const float presence = Clamp01(member.Weight);
        // At weight 0.25 a member 8 units from the mean with radius 2 counts as 2 units away with
        // radius 0.5.
        const Vec3 center = Lerp(average, toFrame * member.Object->Position(), presence);
        const Bounds sphere{center, Vec3(std::max(member.Radius, 0.0f) * presence)};
        if (isFirst) {
            // Replaces the starting box, which would otherwise force the mean itself into the
            // result.
            bounds = sphere;
            isFirst = false;
        } else {
            bounds.Encapsulate(sphere);
        }
    }
    return bounds;
}

}  // namespace Engine
