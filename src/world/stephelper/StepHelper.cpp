/*
 * Aims from the moving foot on each frame update: a ray straight down picks the tip, the line's
 * colour and the last aim. A started step activates the object and stores the foot's target; a
 * successful landing, or a ray that finds no ground, hides the object and drops the target. Bind
 * listens to one player at a time, and Unbind removes the same two subscriptions.
 */
#include "world/stephelper/StepHelper.h"

#include "character/Character.h"
#include "character/raycasts/IPhysicsRaycastProvider.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "engine/render/LineRenderer.h"

namespace CodeBase {
namespace {

/// Where an idle helper waits, far from the course.
constexpr Vec3 ParkedPosition{999, 999, 999};
/// The ray starts a little above the foot, so a foot resting on ground still finds it.
constexpr float RayLift = 0.2f;

// Alpha counts too, so opaque black is a real override and not an unset one.
bool IsZero(Color color) { return color.R == 0 && color.G == 0 && color.B == 0 && color.A == 0; }

}  // namespace

void StepHelper::Construct(IPhysicsRaycastProvider& raycasts, IConfigsService& configs) {
    _raycasts = &raycasts;
    _configs = &configs;
}

void StepHelper::Bind(Character& player) {
    // Leaves the former player first, so that a second call can't keep the helper listening to
    // both.
    Unbind();
    _player = Ref<Character>(&player);
    player.OnMovementStarted.Add(this, &StepHelper::OnPlayerMovementStarted);
    player.OnMovementFinished.Add(this, &StepHelper::OnPlayerMovementFinished);
}

void StepHelper::Unbind() {
    if (!_player) return;
    _player->OnMovementStarted.Remove(this, &StepHelper::OnPlayerMovementStarted);
    _player->OnMovementFinished.Remove(this, &StepHelper::OnPlayerMovementFinished);
    _player = {};
}

void StepHelper::WhenDestroyed() { Unbind(); }

void StepHelper::OnPlayerMovementStarted(eSide side) {
    if (_player) OnMovementStarted(_player->GetTarget(side));
}

void StepHelper::WhenCreated() {
    _line = Self().FindInChildren<Engine::LineRenderer>(Engine::Inactive::Include);
    Hide();
}

void StepHelper::WhenEnabled() {
    const std::shared_ptr<GeneralConfig> general = _configs->GetConfig<GeneralConfig>();
    if (!general) return;
    // The fail layer is only in this mask: the ray has to stop on deadly ground as well, or it
    // could not be told from a gap.
    _hitMask = general->GroundLayer | general->GroundMovingLayer | general->GroundFailLayer;
    _correctMask = general->GroundLayer | general->GroundMovingLayer;
}

void StepHelper::OnMovementStarted(Object& target) {
    // Activated before aiming, because UpdateAim may hide the helper again; in the other order a
    // step begun over a gap would switch it back on.
    Self().SetActive(true);
    _target = Ref<Object>(&target);
    UpdateAim();
}

void StepHelper::OnMovementFinished(bool success) {
    if (success) Hide();
}

void StepHelper::UpdateAim() {
    if (!_target) return;
    const Vec3 from = _target->Position() + Vec3(0, RayLift, 0);
    const RaycastResult hit = _raycasts->RaycastDown(from, _hitMask, _correctMask);
    if (hit.Result != eRaycastResult::HitSuccess && hit.Result != eRaycastResult::HitFailure) {
        _lastAim = Aim::Nothing;
        Hide();
        return;
    }
    Show(hit.Result == eRaycastResult::HitSuccess, hit.Hit);
}

void StepHelper::Show(bool success, Vec3 at) {
    _lastAim = success ? Aim::Success : Aim::Failure;
    Self().SetPosition(at);
    if (_success) _success->SetActive(success);
    if (_fail) _fail->SetActive(!success);
    if (!_line) return;
    _line->SetColor(IsZero(_lineOverrideColor) ? (success ? _colorOk : _colorFail) : _lineOverrideColor);
    // The line starts at the foot itself, not at the lifted start of the ray.
    _line->SetPositions({_target->Position(), at});
}

void StepHelper::Hide() {
    Self().SetActive(false);
    // Without a target UpdateAim returns at once, so after a gap the helper stays hidden until
    // another step starts. The last aim is kept and can still be read.
    _target = {};
    Self().SetPosition(ParkedPosition);
}

}  // namespace CodeBase
