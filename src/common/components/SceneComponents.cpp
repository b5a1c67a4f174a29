#include "common/components/SceneComponents.h"

#include "engine/render/Camera.h"

namespace CodeBase {

void ScaleParentIndependent::Describe(Fields<ScaleParentIndependent>& fields) {
    fields("_customScale", &ScaleParentIndependent::_customScale)(
        "_updateInPlaymode", &ScaleParentIndependent::_updateInPlaymode)("_flipYZ", &ScaleParentIndependent::_flipYZ);
}

void ScaleParentIndependent::EveryFrame() {
    if (!_updateInPlaymode) return;
    const Object* parent = Self().Parent();
    const Vec3 v = _customScale / (parent ? parent->LossyScale() : Vec3(1));
    Self().SetLocalScale(_flipYZ ? Vec3(v.x, v.z, v.y) : v);
}

void RotateToCamera::Describe(Fields<RotateToCamera>& fields) { fields("_camera", &RotateToCamera::_camera); }

void RotateToCamera::EditorRotate() {
    if (const Engine::Camera* main = Engine::Camera::Main()) Self().SetRotation(main->Self().Rotation());
}

void RotateToCamera::WhenEnabled() {
    if (_camera) return;
    if (Engine::Camera* main = Engine::Camera::Main()) _camera = &main->Self();
}

void RotateToCamera::EveryFrame() {
    if (_camera) Self().SetRotation(_camera->Rotation());
}

}  // namespace CodeBase
