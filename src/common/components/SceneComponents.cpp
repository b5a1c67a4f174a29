/*
 * Adjusts an object's transform every frame to follow something else: its parent's scale, a
 * camera's rotation or the top of a renderer's bounds. Each component keeps its reference between
 * frames and skips the work when what it needs is absent or its flag is off.
 */
#include "common/components/SceneComponents.h"

#include "common/scene/BoundsExtensions.h"
#include "engine/render/Camera.h"

namespace CodeBase {

void ScaleParentIndependent::Describe(Fields<ScaleParentIndependent>& fields) {
    fields("_customScale", &ScaleParentIndependent::_customScale)(
        "_updateInPlaymode", &ScaleParentIndependent::_updateInPlaymode)("_flipYZ", &ScaleParentIndependent::_flipYZ);
}

void ScaleParentIndependent::EveryFrame() {
    if (!_updateInPlaymode) return;
    const Object* parent = Self().Parent();
    // Dividing by the parent's world scale cancels it: a custom scale of 2 under a parent scaled
    // by 4 gives a local scale of 0.5.
    const Vec3 v = _customScale / (parent ? parent->LossyScale() : Vec3(1));
    Self().SetLocalScale(_flipYZ ? Vec3(v.x, v.z, v.y) : v);
}

void RotateToCamera::Describe(Fields<RotateToCamera>& fields) { fields("_camera", &RotateToCamera::_camera); }

void RotateToCamera::EditorRotate() {
    if (const Engine::Camera* main = Engine::Camera::Main()) Self().SetRotation(main->Self().Rotation());
}

// The main camera found here is stored, so enabling again keeps it. If there is none, the object
// does not turn, and the next enabling looks again.
void RotateToCamera::WhenEnabled() {
    if (_camera) return;
    if (Engine::Camera* main = Engine::Camera::Main()) _camera = &main->Self();
}

void RotateToCamera::EveryFrame() {
    if (_camera) Self().SetRotation(_camera->Rotation());
}

void ParticlesOnTopOfTheMeshConstraint::Describe(Fields<ParticlesOnTopOfTheMeshConstraint>& fields) {
    fields("_source", &ParticlesOnTopOfTheMeshConstraint::_source)(
        "_swizzleChannels", &ParticlesOnTopOfTheMeshConstraint::_swizzleChannels)(
        "_scaleMultiplier", &ParticlesOnTopOfTheMeshConstraint::_scaleMultiplier)(
        "_updateInPlaymode", &ParticlesOnTopOfTheMeshConstraint::_updateInPlaymode);
}

// The per-frame update reads channels 0 to 2 without checking the size, so it relies on this.
void ParticlesOnTopOfTheMeshConstraint::Validate(const Engine::JsonReader& source) const {
    source.Require(_swizzleChannels.size() == 3, "_swizzleChannels", "must hold three channels");
}

void ParticlesOnTopOfTheMeshConstraint::WhenCreated() { _particleSystem = Find<Engine::ParticleSystem>(); }

void ParticlesOnTopOfTheMeshConstraint::EveryFrame() {
    if (!_source) return;
    Self().SetPosition(BoundsExtensions::GetFaceCenterY(_source->WorldBounds()));
    // The running game sizes the shape only when asked to; there is no editor to do it beforehand.
    if (!_updateInPlaymode || !_particleSystem) return;
    const Vec3 scale = _source->Self().LossyScale();
    // Picks count from 1: channels 1, 3, 2 turn a scale of (2, 4, 6) into (2, 6, 4) before the
    // multiplier.
    const auto channel = [&scale](int pick) { return pick >= 1 && pick <= 3 ? scale[pick - 1] : 0.0f; };
    _particleSystem->Shape.Scale =
        Vec3(channel(_swizzleChannels[0]), channel(_swizzleChannels[1]), channel(_swizzleChannels[2])) *
        _scaleMultiplier;
}

}  // namespace CodeBase
