#pragma once

#include "common/Basics.h"
#include "engine/platform/Device.h"

namespace CodeBase {

/// Keeps a world scale whatever its parent's scale is. In the game it works only when asked to; a root object
/// counts its parent's scale as 1.
class ScaleParentIndependent final : public Component {
public:
    static void Describe(Fields<ScaleParentIndependent>& fields);

private:
    void EveryFrame() override;

    Vec3 _customScale{0};
    bool _updateInPlaymode = false;
    bool _flipYZ = false;  ///< Swaps the y and z of the result, for meshes modelled lying down.
};

/// Turns a billboard with a camera: the main camera when it is enabled, unless one is given.
class RotateToCamera final : public Component {
public:
    static void Describe(Fields<RotateToCamera>& fields);

    /// Faces the main camera at once.
    void EditorRotate();

private:
    void WhenEnabled() override;
    void EveryFrame() override;

    Ref<Object> _camera;
};

/// Holds the game to a frame rate, and puts it back on the next frame when other code changes it.
class SetGameFPS final : public Component {
public:
    static void Describe(Fields<SetGameFPS>& fields) { fields("_targetFPS", &SetGameFPS::_targetFPS); }

    void Construct(Engine::Device& device) { _device = &device; }

private:
    void WhenCreated() override { Apply(); }
    void EveryFrame() override { Apply(); }
    void Apply() const { _device->SetTargetFrameRate(_targetFPS); }

    int _targetFPS = 60;
    Engine::Device* _device = nullptr;
};

}  // namespace CodeBase
