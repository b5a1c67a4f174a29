#include "engine/rig/TwoBoneIK.h"

#include "engine/assets/Codecs.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Shorter than this, in world units, a bone or a direction counts as none.
constexpr float Tiny = 1e-5f;

/// Some direction across `axis`, for when nothing else gives one.
Vec3 AnyPerpendicular(Vec3 axis) {
    const Vec3 other = std::abs(axis.x) < 0.9f ? Axis::Right : Axis::Up;
    return Normalized(glm::cross(axis, other));
}

/// `vector` without its part along the unit `axis`.
Vec3 Across(Vec3 vector, Vec3 axis) { return vector - axis * glm::dot(vector, axis); }

/// The rotation that turns +z to `forward` and +y toward `up`; `up` need not be square to it.
Quat Frame(Vec3 forward, Vec3 up) {
    Vec3 side = glm::cross(up, forward);
    if (glm::length(side) < Tiny) side = AnyPerpendicular(forward);
    side = glm::normalize(side);
    return glm::quat_cast(glm::mat3(side, glm::cross(forward, side), forward));
}

/// The world rotation that carries a bone's own `localAim` onto `aim` and its `localNormal` onto `normal`.
Quat Aim(Vec3 localAim, Vec3 localNormal, Vec3 aim, Vec3 normal) {
    return Frame(aim, normal) * glm::inverse(Frame(localAim, localNormal));
}

}  // namespace

void TwoBoneIK::Describe(Fields<TwoBoneIK>& fields) {
    fields.Include<RigConstraint>()("Root", &TwoBoneIK::Root)("Mid", &TwoBoneIK::Mid)("Tip", &TwoBoneIK::Tip)(
        "Target", &TwoBoneIK::Target)("Hint", &TwoBoneIK::Hint)("TargetRotationWeight",
                                                                &TwoBoneIK::TargetRotationWeight);
}

Vec3 TwoBoneIK::BendDirection(Vec3 root, Vec3 mid, Vec3 along) const {
    // The hint first, then the way the joint bends now, then anything.
    if (Hint) {
        const Vec3 toHint = Across(Hint->Position() - root, along);
        if (glm::length(toHint) > Tiny) return glm::normalize(toHint);
    }
    const Vec3 toMid = Across(mid - root, along);
    if (glm::length(toMid) > Tiny) return glm::normalize(toMid);
    return AnyPerpendicular(along);
}

void TwoBoneIK::Learn(Vec3 root, Vec3 mid, Vec3 tip) {
    Vec3 along = Normalized(tip - root);
    if (glm::length(along) < 0.5f) along = Normalized(mid - root);
    const Vec3 normal = glm::normalize(glm::cross(along, BendDirection(root, mid, along)));
    _rootNormal = glm::inverse(Root->Rotation()) * normal;
    _midNormal = glm::inverse(Mid->Rotation()) * normal;
    _isLearnt = true;
}

void TwoBoneIK::Solve(float weight) {
    if (!Root || !Mid || !Tip || !Target) return;
    Object& root = *Root;
    Object& mid = *Mid;
    const Vec3 rootAt = root.Position();
    const Vec3 midAt = mid.Position();
    const Vec3 tipAt = Tip->Position();
    const float upper = glm::distance(rootAt, midAt);
    const float lower = glm::distance(midAt, tipAt);
    if (upper < Tiny || lower < Tiny || !IsFinite(Target->Position())) return;
    if (!_isLearnt) Learn(rootAt, midAt, tipAt);

    // The bones' own directions, which no rotation of theirs changes.
    const Vec3 rootAim = Normalized(glm::inverse(root.Rotation()) * (midAt - rootAt));
    const Vec3 midAim = Normalized(glm::inverse(mid.Rotation()) * (tipAt - midAt));

    const Vec3 toTarget = Target->Position() - rootAt;
    Vec3 along = Normalized(toTarget);
    if (glm::length(along) < 0.5f) along = Normalized(tipAt - rootAt);
    if (glm::length(along) < 0.5f) along = Normalized(midAt - rootAt);
    const Vec3 bend = BendDirection(rootAt, midAt, along);
    const Vec3 normal = glm::normalize(glm::cross(along, bend));

    // The triangle of the two bones and the reach, by the law of cosines.
    const float reach = std::clamp(glm::length(toTarget), std::abs(upper - lower), upper + lower);
    const float cosine =
        reach > Tiny ? std::clamp((upper * upper + reach * reach - lower * lower) / (2 * upper * reach), -1.0f, 1.0f)
                     : 1.0f;
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const Vec3 knee = rootAt + upper * (cosine * along + sine * bend);
    const Vec3 end = rootAt + along * reach;

    const Quat rootLocal = root.LocalRotation();
    const Quat midLocal = mid.LocalRotation();
    root.SetRotation(Aim(rootAim, _rootNormal, Normalized(knee - rootAt), normal));
    const Vec3 midDirection = Normalized(end - mid.Position());
    if (glm::length(midDirection) > 0.5f) mid.SetRotation(Aim(midAim, _midNormal, midDirection, normal));
    if (weight < 1) {
        root.SetLocalRotation(glm::slerp(rootLocal, root.LocalRotation(), weight));
        mid.SetLocalRotation(glm::slerp(midLocal, mid.LocalRotation(), weight));
    }
    if (TargetRotationWeight > 0) {
        Tip->SetRotation(glm::slerp(Tip->Rotation(), Target->Rotation(), Clamp01(TargetRotationWeight) * weight));
    }
}

}  // namespace Engine
