#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Layer.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// Makes the `Camera` on its object show the enabled virtual camera of highest priority among those on its
/// layers; a tie goes to the one enabled last. When that changes it blends from what it showed to the new one.
/// Where two brains run at once, as a preview over the level, give each its own layers.
class CameraBrain final : public Component {
public:
    static void Describe(Fields<CameraBrain>& fields);
    void Construct(CameraRig& rig) { _rig = &rig; }

    /// Null while no virtual camera is enabled on its layers.
    VirtualCamera* Live() const { return _live.Get(); }
    bool IsBlending() const { return _blendDuration > 0; }

    /// For `CameraRig`: which of them it shows.
    bool Shows(const VirtualCamera& camera) const { return Layers.Contains(camera.Self().Layer()); }
    void Update(float seconds);

    float BlendTime = 1;  ///< Seconds; 0 cuts.
    Ease BlendEase = Ease::InOutQuad;
    LayerMask Layers = LayerMask::Everything();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    VirtualCamera* Choose() const;
    void Show(const CameraPose& pose);

    CameraRig* _rig = nullptr;
    Ref<VirtualCamera> _live;
    CameraPose _from;
    float _blendTime = 0;
    float _blendDuration = 0;
    bool _hasShown = false;
};

}  // namespace Engine
