/*
 * Turns the distance between the main camera and the player's body into a factor each frame, and
 * sets the line's width and the tips' scale from it.
 */
#include "world/stephelper/StepHelperSizeUpdater.h"

#include "core/configs/IConfigsService.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "world/checkpoints/ILevelCharacters.h"

namespace CodeBase {

void StepHelperSizeUpdater::Construct(ILevelCharacters& characters, IConfigsService& configs) {
    _characters = &characters;
    _config = configs.GetConfig<StepHelperConfig>();
}

void StepHelperSizeUpdater::EveryFrame() {
    const Object* body = _characters->PlayerBody();
    const Engine::Camera* camera = Engine::Camera::Main();
    // While the body, the camera or the config is missing, the sizes stay as they were last set.
    if (!body || !camera || !_config) return;
    const float t = _config->GetCameraDistance01(glm::distance(body->Position(), camera->Self().Position()));
    if (_lineRenderer)
        if (auto* line = _lineRenderer->Find<Engine::LineRenderer>())
            line->WidthMultiplier =
                _config->LineWidthMinMax.x + (_config->LineWidthMinMax.y - _config->LineWidthMinMax.x) * t;
    // A range of 1 to 3 at a factor of 0.5 gives 2. Nothing is clamped here, so the sizes keep to
    // their range only while the factor is within 0..1.
    const float scale = _config->TipsScaleMinMax.x + (_config->TipsScaleMinMax.y - _config->TipsScaleMinMax.x) * t;
    for (const Ref<Object>& tip : {_successTip, _failedTip})
        if (tip) tip->SetLocalScale(Vec3(scale));
}

}  // namespace CodeBase
