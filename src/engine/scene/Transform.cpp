#include "engine/scene/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Scales below this count as nothing, so that inverting them gives 0 rather than infinity.
constexpr float SmallestScale = 1e-12f;

float Divided(float value, float scale) { return std::abs(scale) < SmallestScale ? 0.0f : value / scale; }

Vec3 Divided(Vec3 value, Vec3 scale) {
    return {Divided(value.x, scale.x), Divided(value.y, scale.y), Divided(value.z, scale.z)};
}

Quat Normalised(Quat rotation) {
    const float length = glm::length(rotation);
    return length > 0 && std::isfinite(length) ? rotation / length : Quat();
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    InvalidateWorld();
}

void Transform::SetLocalRotation(Quat rotation) {
    _localRotation = Normalised(rotation);
    InvalidateWorld();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    InvalidateWorld();
}

Quat Transform::Rotation() const {
    if (_isStale) Refresh();
    return _worldRotation;
}

Vec3 Transform::LossyScale() const {
    // Undoing the rotation leaves the scale on the diagonal, exactly so unless a parent shears.
    const glm::mat3 scaled = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(WorldMatrix());
    return {scaled[0][0], scaled[1][1], scaled[2][2]};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetLossyScale(Vec3 scale) { SetLocalScale(_parent ? Divided(scale, _parent->LossyScale()) : scale); }

const Mat4& Transform::WorldMatrix() const {
    if (_isStale) Refresh();
    return _worldMatrix;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undone one level at a time, so that no matrix is inverted and a zero scale stays harmless.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Divided(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

std::uint32_t Transform::TransformVersion() const {
    if (_isStale) Refresh();
    return _version;
}

void Transform::InvalidateWorld() {
    // Whatever is stale has stale descendants, since a world matrix is only worked out after its parent's.
    if (_isStale) return;
    _isStale = true;
    for (Object* child : _children) child->InvalidateWorld();
}

void Transform::Refresh() const {
    const Mat4 local =
        glm::scale(glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation), _localScale);
    if (_parent) {
        _worldMatrix = _parent->WorldMatrix() * local;
        _worldRotation = Normalised(_parent->Rotation() * _localRotation);
    } else {
        _worldMatrix = local;
        _worldRotation = _localRotation;
    }
    _isStale = false;
    ++_version;
}

}  // namespace Engine
