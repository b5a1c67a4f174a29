/*
 * Sets up the level's cameras: who is in the frame, how wide the view is and whether depth is
 * kept. The rig finds its target group and virtual camera on creation, stays dark until Setup
 * supplies the feet and body, and then lets SetAdditionalTarget blend a further object in and out.
 * The smaller components each adjust the camera on their own object when enabled.
 */
#include "world/camera/CameraRigSetup.h"

#include <algorithm>

#include "common/scene/CameraExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/save/PersistentProgressService.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace CodeBase {
namespace {

// Index of the fourth member, after the left foot, right foot and body that Setup places at 0 to
// 2.
constexpr std::size_t AdditionalSlot = 3;

}  // namespace

void CameraRigSetup::WhenCreated() {
    _targetGroup = &Self().GetInChildren<Engine::TargetGroup>();
    _virtualCamera = &Self().GetInChildren<Engine::VirtualCamera>();
    _virtualCamera->SetEnabled(false);
    // Remembered before anything shifts the framing, since SetAdditionalTarget returns to this
    // value.
    _vCamInitialScreenX = _virtualCamera->ScreenPosition.x;
}

void CameraRigSetup::Setup(Object& left, Object& right, Object& body) {
    _targetGroup->Members = {
        {Ref<Object>(&left), 1, 1}, {Ref<Object>(&right), 1, 1}, {Ref<Object>(&body), 1, 1}, {Ref<Object>(), 0, 1}};
    _virtualCamera->SetEnabled(true);
}

void CameraRigSetup::SetAdditionalTarget(Object* target, float weight, float duration) {
    // With an authored x of 0.3, a non-zero weight gives 0.5 and a weight of 0 gives 0.3 again; an
    // authored 0.6 stays 0.6 in both cases.
    const float goal = weight == 0 ? _vCamInitialScreenX : std::max(0.5f, _vCamInitialScreenX);
    // Makes the slot exist even if Setup has not filled the group yet.
    if (_targetGroup->Members.size() <= AdditionalSlot) _targetGroup->Members.resize(AdditionalSlot + 1);
    Engine::TargetGroup::Member& slot = _targetGroup->Members[AdditionalSlot];
    if (duration > 0) {
        if (target) {
            slot.Object = Ref<Object>(target);
            // A new target starts without influence, so the frame drifts towards it instead of
            // jumping.
            slot.Weight = 0;
        }
        // Ends earlier fades, which would otherwise write the same two values. It must come before
        // both new tweens, or it would kill them too.
        Tweens().Kill();
        // The tween looks the slot up by index each time, because a reference to it would dangle
        // once Setup replaces the members.
        Engine::TargetGroup& group = *_targetGroup;
        Tweens()
            .To([&group] { return group.Members[AdditionalSlot].Weight; },
                [&group](float value) { group.Members[AdditionalSlot].Weight = value; }, weight, duration)
            .SetEase(Engine::Ease::Linear);
        Engine::VirtualCamera& camera = *_virtualCamera;
        Tweens()
            .To([&camera] { return camera.ScreenPosition.x; },
                [&camera](float value) { camera.ScreenPosition.x = value; }, goal, duration)
            .SetEase(Engine::Ease::InOutSine);
        return;
    }
    if (target) {
        slot.Object = Ref<Object>(target);
        slot.Weight = weight;
    }
    _virtualCamera->ScreenPosition.x = goal;
}

void FOVUpdater::WhenEnabled() {
    if (auto* virtualCamera = Find<Engine::VirtualCamera>())
        virtualCamera->FieldOfView = CameraExtensions::VerticalToHorizontalFOV(_fov);
    else if (auto* camera = Find<Engine::Camera>())
        camera->FieldOfView = _fov;
}

void RenderDepthTexture::WhenEnabled() {
    if (auto* camera = Find<Engine::Camera>()) camera->DepthTexture = true;
}

void RenderDepthTextureBiome::Construct(IPersistentProgressService& persistentProgressService,
                                        IConfigsService& configsService) {
    _persistentProgressService = &persistentProgressService;
    _levelsConfig = configsService.GetConfig<LevelsConfig>();
}

void RenderDepthTextureBiome::Apply() {
    auto* camera = Find<Engine::Camera>();
    // Leaves the camera as it is until Construct has run and there are levels to choose from.
    // Creation and enabling both call this, so it may run more than once.
    if (!camera || !_persistentProgressService || !_levelsConfig || _levelsConfig->Levels().empty()) return;
    const int level = _persistentProgressService->PlayerProgress().CurrentLevelNumber.Value();
    const eBiome biome = _levelsConfig->GetLevelCyclic(level).Biome;
    // Also writes false, so a camera that had depth on loses it in an unlisted biome; an empty
    // list turns it off everywhere.
    camera->DepthTexture = std::ranges::find(_renderIn, biome) != _renderIn.end();
}

}  // namespace CodeBase
