/*
 * Passes pointer presses and releases to StiltsTargetsMover and listens for the end of its steps
 * while the component is enabled. PointerDown and PointerUp drive one step; MovementFinished
 * chains the next one while the pointer stays down, then adds the step to the MakeSteps mission
 * and saves. Construct must run before enabling, because WhenEnabled uses the input service
 * unchecked.
 */
#include "character/stepping/PlayerMovementInput.h"

#include <limits>

#include "character/Character.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "core/input/IInputService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"

namespace CodeBase {

void PlayerMovementInput::Construct(IInputService& inputService, IRuntimeProgressService& runtimeProgressService,
                                    IPersistentProgressService& persistentProgressService) {
    _inputService = &inputService;
    _runtimeProgressService = &runtimeProgressService;
    _persistentProgressService = &persistentProgressService;
}

void PlayerMovementInput::WhenCreated() {
    _character = &Get<Character>();
    _stiltsTargetsMover = &Get<StiltsTargetsMover>();
}

void PlayerMovementInput::WhenEnabled() {
    _inputService->OnPointerDown.Add(this, &PlayerMovementInput::PointerDown);
    _inputService->OnPointerUp.Add(this, &PlayerMovementInput::PointerUp);
    _stiltsTargetsMover->OnFinished.Add(this, &PlayerMovementInput::MovementFinished);
}

void PlayerMovementInput::WhenDisabled() {
    _inputService->OnPointerDown.Remove(this, &PlayerMovementInput::PointerDown);
    _inputService->OnPointerUp.Remove(this, &PlayerMovementInput::PointerUp);
    _stiltsTargetsMover->OnFinished.Remove(this, &PlayerMovementInput::MovementFinished);
}

bool PlayerMovementInput::IsHeldBack() const {
    const PlayerRuntimeProgress& progress = _runtimeProgressService->PlayerProgress();
    return progress.IsLengthUpgradeTutorialActive.Value() || progress.IsCompetitionModeFindingPlayer ||
           _character->IsDead();
}

void PlayerMovementInput::PointerDown() {
    if (IsHeldBack() || _inputService->IsPointerOverUI()) return;
    _stiltsTargetsMover->StartMove();
}

void PlayerMovementInput::PointerUp() {
    // A release is passed on even during the tutorial or over UI, where PointerDown refuses a
    // press, so a swing already under way can still land.
    if (!_character->IsDead()) _stiltsTargetsMover->FinishMove();
}

void PlayerMovementInput::MovementFinished(eSide, Vec3, bool, Engine::Collider*) {
    // The mover is already Idle when it raises OnFinished, so a StartMove from within the event is
    // not turned away.
    if (!IsHeldBack() && _inputService->PointerPressed()) _stiltsTargetsMover->StartMove();
    PlayerProgress& progress = _persistentProgressService->PlayerProgress();
    ReactiveInt& steps = progress.MissionsProgress.AccessMissionProgress(eMissions::MakeSteps);
    // At the int maximum the count stays put, since one more would overflow, which is undefined
    // for a signed int.
    steps.SetValue(steps.Value() < std::numeric_limits<int>::max() ? steps.Value() + 1 : steps.Value());
    _persistentProgressService->SavePlayerProgress();
}

}  // namespace CodeBase
