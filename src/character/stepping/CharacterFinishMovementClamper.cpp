/*
 * Watches the front foot during a step and finishes the movement once that foot reaches the finish
 * line. Each step's start looks up the line and enables the component only if there is one; the
 * per-frame check then compares positions. After the first clamp it unsubscribes and disables
 * itself, so later steps no longer wake it.
 */
#include "character/stepping/CharacterFinishMovementClamper.h"

#include "character/Character.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStateMachineExtensions.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"

namespace CodeBase {

namespace {

/// The competition's finish is its second checkpoint.
constexpr int CompetitionFinishNumber = 2;

}  // namespace

void CharacterFinishMovementClamper::Construct(IGameRegistry& gameRegistry,
                                               IPersistentProgressService& persistentProgressService,
                                               IConfigsService& configsService, IGameStateMachine& gameStateMachine) {
    _gameRegistry = &gameRegistry;
    _persistentProgressService = &persistentProgressService;
    _levelsConfig = configsService.GetConfig<LevelsConfig>();
    _gameStateMachine = &gameStateMachine;
}

void CharacterFinishMovementClamper::WhenCreated() {
    _targetsMover = &Get<StiltsTargetsMover>();
    _character = &Get<Character>();
    // The component sleeps between steps, so the subscription below is made here and not in
    // WhenEnabled: it has to work while the component is disabled, as its handler is what enables
    // it.
    SetEnabled(false);
    _targetsMover->OnStarted.Add(this, &CharacterFinishMovementClamper::TargetsMover_OnStarted);
}

bool CharacterFinishMovementClamper::IsCompetitionMode() {
    const int level = _persistentProgressService->PlayerProgress().CurrentLevelNumber.Value();
    // The cached answer is reused until the level number changes. Without a levels configuration
    // the level counts as an ordinary one.
    return _isCompetitionModeCached.GetOrRefreshCache(
        [this, level] {
            return _levelsConfig && _levelsConfig->GetLevelCyclic(level).LevelType == eLevelTypes::Competition;
        },
        level);
}

Checkpoint* CharacterFinishMovementClamper::FindFinish() {
    // Sprint mode is ruled out first, so it has no line even on a competition level.
    if (GameStateMachineExtensions::IsSprintMode(*_gameStateMachine)) return nullptr;
    if (!IsCompetitionMode()) return _gameRegistry->EndSequenceFinish().Get();
    const Ref<CheckpointsRegistry> checkpoints = _gameRegistry->CheckpointsRegistry();
    return checkpoints ? checkpoints->Get(CompetitionFinishNumber) : nullptr;
}

void CharacterFinishMovementClamper::TargetsMover_OnStarted(eSide /*side*/) {
    _lastCheckPoint = FindFinish();
    // Without a line there is nothing to clamp this step; a later step looks again.
    SetEnabled(static_cast<bool>(_lastCheckPoint));
}

void CharacterFinishMovementClamper::CheckIfFinish() {
    // The line can vanish during a step; the check then stops until the next step starts.
    if (!_lastCheckPoint) {
        SetEnabled(false);
        return;
    }
    _furthestTarget = &_character->GetFurthestTarget();
    // The front foot is asked for anew each frame because the swinging foot can overtake the
    // standing one. With the line at x 50, 49.9 goes on and 50 finishes.
    if (_furthestTarget->Position().x < _lastCheckPoint->StiltPositionR().x) return;
    _targetsMover->FinishMove();
    _targetsMover->OnStarted.Remove(this, &CharacterFinishMovementClamper::TargetsMover_OnStarted);
    SetEnabled(false);
}

}  // namespace CodeBase
