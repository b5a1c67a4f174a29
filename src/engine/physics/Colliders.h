#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/Enum.h"
#include "engine/physics/Collider.h"

namespace Engine {

ENGINE_ENUM(CapsuleAxis, X, Y, Z);

/// A box of `Size` about its centre.
class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);
    void Validate(const JsonReader& source) const;

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ClosestLocalPoint(Vec3 local, Vec3 scale) const override;

    Vec3 _size{1};
};

/// Scaled by the largest of its object's world scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);
    void Validate(const JsonReader& source) const;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ClosestLocalPoint(Vec3 local, Vec3 scale) const override;

    float _radius = 0.5f;
};

/// A cylinder with round ends along an axis of its object; `Height` includes the ends. The radius takes the larger
/// scale across the axis, the height the scale along it.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);
    void Validate(const JsonReader& source) const;

    float Radius() const { return _radius; }
    float Height() const { return _height; }
    CapsuleAxis Direction() const { return _direction; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(CapsuleAxis direction);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ClosestLocalPoint(Vec3 local, Vec3 scale) const override;
    /// Half the straight part and the radius, at this scale.
    std::pair<float, float> Dimensions(Vec3 scale) const;

    float _radius = 0.5f;
    float _height = 2;
    CapsuleAxis _direction = CapsuleAxis::Y;
};

/// The convex hull of points in its object's space, about its centre.
class ConvexCollider final : public Collider {
public:
    static void Describe(Fields<ConvexCollider>& fields);
    void Validate(const JsonReader& source) const;

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ClosestLocalPoint(Vec3 local, Vec3 scale) const override;

    std::vector<Vec3> _points;
};

}  // namespace Engine
