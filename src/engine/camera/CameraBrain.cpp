/*
 * Picks the virtual camera to show each frame and moves its own object to that camera's pose, at
 * once or through a blend. `_live` holds the last choice, and a change of it starts a blend or
 * cuts. A blend runs from a pose frozen at the change to the chosen camera's current pose, so it
 * still lands correctly on a moving camera.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/assets/Codecs.h"
#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Engine {

void CameraBrain::Describe(Fields<CameraBrain>& fields) {
    fields("BlendTime", &CameraBrain::BlendTime)("BlendEase", &CameraBrain::BlendEase)("Layers", &CameraBrain::Layers);
}

void CameraBrain::WhenEnabled() { _rig->Add(*this); }

void CameraBrain::WhenDisabled() { _rig->Remove(*this); }

VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& candidate : _rig->VirtualCameras()) {
        VirtualCamera* camera = candidate.Get();
        if (!camera || !Shows(*camera)) continue;
        if (!best || camera->Priority > best->Priority ||
            (camera->Priority == best->Priority && camera->EnabledOrder() > best->EnabledOrder())) {
            best = camera;
        }
    }
    return best;
}

void CameraBrain::Show(const CameraPose& pose) {
    Self().SetPosition(pose.Position);
    Self().SetRotation(pose.Rotation);
    if (Camera* camera = Find<Camera>()) camera->FieldOfView = pose.FieldOfView;
}

void CameraBrain::Update(float seconds) {
    VirtualCamera* chosen = Choose();
    // A destroyed live camera reads as null, so its successor counts as a change.
    if (chosen != _live.Get()) {
        if (_hasShown && chosen && BlendTime > 0) {
            // From what is shown now, which may itself be part of a blend.
            const Camera* camera = Find<Camera>();
            _from = {Self().Position(), Self().Rotation(), camera ? camera->FieldOfView : chosen->FieldOfView};
            _blendTime = 0;
            _blendDuration = BlendTime;
        } else {
            _blendDuration = 0;
        }
        _live = chosen;
    }
    // The object keeps its last pose while there is nothing to show, and the next camera blends
    // from there if `BlendTime` allows.
    if (!chosen) return;
    _hasShown = true;
    const CameraPose to = chosen->Pose();
    if (_blendDuration <= 0) return Show(to);
    _blendTime += seconds;
    // Ending here shows the target's exact pose, whatever the ease returns at 1.
    if (_blendTime >= _blendDuration) {
        _blendDuration = 0;
        return Show(to);
    }
    // Half a second into a two-second blend the ease receives 0.25.
    const float t = Evaluate(BlendEase, _blendTime / _blendDuration);
    Show({LerpUnclamped(_from.Position, to.Position, t), glm::slerp(_from.Rotation, to.Rotation, t),
          LerpUnclamped(_from.FieldOfView, to.FieldOfView, t)});
}

}  // namespace Engine
