#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Object;

/// An object's place in space and in the hierarchy. World values are cached, so reading them is cheap.
class Transform {
public:
    Object* Parent() const { return _parent; }
    /// In sibling order. Copy the list before changing the hierarchy in a loop over it.
    const std::vector<Object*>& Children() const { return _children; }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return Engine::EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    /// The world scale along its own axes; only approximate below a rotated, unevenly scaled parent.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Changes whenever the world matrix may have, so that a system can skip what has not moved.
    std::uint32_t TransformVersion() const;

protected:
    ~Transform() = default;

    void InvalidateWorld();
    /// Sets the local scale that gives this world scale.
    void SetLossyScale(Vec3 scale);

    Object* _parent = nullptr;
    std::vector<Object*> _children;  ///< Owned by the scene.

private:
    void Refresh() const;

    Vec3 _localPosition{0};
    Quat _localRotation;
    Vec3 _localScale{1};

    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation;
    mutable std::uint32_t _version = 0;
    mutable bool _isStale = true;
};

}  // namespace Engine
