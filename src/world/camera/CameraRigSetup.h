#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"
#include "core/Levels.h"

namespace Engine {
class TargetGroup;
class VirtualCamera;
}  // namespace Engine

namespace CodeBase {

class IConfigsService;
class IPersistentProgressService;
class LevelsConfig;

/// The level camera rig: frames the player's two feet and body, and can fade a fourth object into the frame while
/// shifting the framing to the centre, as before a big gap.
class CameraRigSetup final : public Component {
public:
    Engine::VirtualCamera& VirtualCamera() const { return *_virtualCamera; }
    Engine::TargetGroup& TargetGroup() const { return *_targetGroup; }

    /// Replaces the group with the feet and body (weight 1, radius 1) and an empty fourth slot, and turns the
    /// camera on.
    void Setup(Object& left, Object& right, Object& body);
    /// A weight of 0 restores the authored framing; any other centres it, unless it was authored right of
    /// centre. With a duration the fourth slot's weight and the framing ease there; a null target keeps the
    /// slot's object.
    void SetAdditionalTarget(Object* target, float weight, float duration);

private:
    void WhenCreated() override;
    void WhenDisabled() override { Tweens().Kill(); }

    Engine::TargetGroup* _targetGroup = nullptr;
    Engine::VirtualCamera* _virtualCamera = nullptr;
    float _vCamInitialScreenX = 0.5f;
};

/// Keeps a camera's horizontal field of view whatever the screen's shape.
class FOVUpdater final : public Component {
public:
    static void Describe(Fields<FOVUpdater>& fields) { fields("_fov", &FOVUpdater::_fov); }

private:
    void WhenEnabled() override;

    float _fov = 60;  ///< Horizontal, in degrees.
};

/// Makes the camera on its object keep its depth for the blended surfaces, such as the water's shallows.
class RenderDepthTexture final : public Component {
private:
    void WhenEnabled() override;
};

/// Makes the camera on its object keep its depth in the biomes it lists, and not in the others.
class RenderDepthTextureBiome final : public Component {
public:
    static void Describe(Fields<RenderDepthTextureBiome>& fields) {
        fields("_renderIn", &RenderDepthTextureBiome::_renderIn);
    }

    void Construct(IPersistentProgressService& persistentProgressService, IConfigsService& configsService);

private:
    void WhenCreated() override { Apply(); }
    void WhenEnabled() override { Apply(); }
    /// Looks up the biome of the current level.
    void Apply();

    std::vector<eBiome> _renderIn;
    IPersistentProgressService* _persistentProgressService = nullptr;
    std::shared_ptr<LevelsConfig> _levelsConfig;
};

}  // namespace CodeBase
