#pragma once

#include "common/Basics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"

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

/// Keeps a particle emitter on the middle of the top face of a renderer's bounds and, when asked to, sizes the
/// emitter's shape to the renderer's world scale.
class ParticlesOnTopOfTheMeshConstraint final : public Component {
public:
    static void Describe(Fields<ParticlesOnTopOfTheMeshConstraint>& fields);
    void Validate(const Engine::JsonReader& source) const;

private:
    void WhenCreated() override;
    void EveryFrame() override;

    Ref<Engine::Renderer> _source;
    std::vector<int> _swizzleChannels{1, 2, 3};  ///< 1, 2 and 3 pick x, y and z of the scale; anything else is 0.
    Vec3 _scaleMultiplier{1};
    bool _updateInPlaymode = false;
    Ref<Engine::ParticleSystem> _particleSystem;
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
