/*
 * Copies position, rotation and scale out of a transform and back, in world or local space. A
 * snapshot doesn't record its space, so apply it with the method that matches the one that took
 * it.
 */
#pragma once

#include "common/Basics.h"

namespace CodeBase {

/// A snapshot of a pose that can be written back. The scale is always the local one.
struct PRS {
    PRS() = default;
    PRS(Vec3 position, Quat rotation, Vec3 scale) : Position(position), Rotation(rotation), Scale(scale) {}

    static PRS FromTransformWorld(const Engine::Transform& transform) {
        // The scale stays local here, so under a differently scaled parent the same snapshot can
        // give another size.
        return {transform.Position(), transform.Rotation(), transform.LocalScale()};
    }
    static PRS FromTransformLocal(const Engine::Transform& transform) {
        return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    }
    static void ApplyToTransformWorld(const PRS& prs, Engine::Transform& to) {
        to.SetPosition(prs.Position);
        to.SetRotation(prs.Rotation);
        to.SetLocalScale(prs.Scale);
    }
    static void ApplyToTransformLocal(const PRS& prs, Engine::Transform& to) {
        to.SetLocalPosition(prs.Position);
        to.SetLocalRotation(prs.Rotation);
        to.SetLocalScale(prs.Scale);
    }

    Vec3 Position{0};
    // The identity rotation, with w first.
    Quat Rotation{1, 0, 0, 0};
    Vec3 Scale{1};
};

}  // namespace CodeBase
