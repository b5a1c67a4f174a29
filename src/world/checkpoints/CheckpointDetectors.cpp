/*
 * Turns a stilt entering a checkpoint's trigger into sound, a raised checkpoint and, depending on
 * the detector, saved progress or a change of game state. The base class finds the checkpoint and
 * the trigger relay, and forwards each entry to the Detect of the concrete class. There the
 * collider is traced to its owner through ILevelCharacters, unsuitable owners are turned away, and
 * the detected flag is set so that later entries do nothing.
 */
#include "world/checkpoints/CheckpointDetectors.h"

#include "common/physics/CollisionDetector.h"
#include "core/Feedback.h"
#include "core/feedback/ISoundsService.h"
#include "core/progress/PlayerProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"
#include "world/checkpoints/ILevelCharacters.h"

namespace CodeBase {
namespace {

/// A dead character's stilts still fall through triggers; they must not reach a checkpoint or the finish.
bool IsLivingStilt(const std::optional<StiltOwner>& owner) { return owner && !owner->IsDead; }

// Keeps a late touch, after the level has been decided, from moving the game into another state.
bool IsInPlay(const IGameStateMachine& machine) {
    return machine.IsActive<PlayingState>() || machine.IsActive<EndSequenceGameState>();
}

}  // namespace

void CheckpointDetectorBase::WhenCreated() {
    _checkpoint = &Get<Checkpoint>();
    // May stay null, in which case Subscribe and Unsubscribe do nothing.
    _detector = Self().FindInChildren<CollisionDetector>(Engine::Inactive::Include);
}

void CheckpointDetectorBase::Subscribe() {
    if (_detector) _detector->OnTriggerEnterEvent.Add(this, &CheckpointDetectorBase::OnTriggerEnter);
}

void CheckpointDetectorBase::Unsubscribe() {
    if (_detector) _detector->OnTriggerEnterEvent.Remove(this, &CheckpointDetectorBase::OnTriggerEnter);
}

void CheckpointPlayerDetector::Construct(ISoundsService& sounds, IGameStateMachine& stateMachine,
                                         ILevelCharacters& characters) {
    _sounds = &sounds;
    _stateMachine = &stateMachine;
    _characters = &characters;
}

void CheckpointPlayerDetector::WhenCreated() {
    // The base must run as well: it finds the checkpoint and the relay that Subscribe and Detect
    // use.
    CheckpointDetectorBase::WhenCreated();
    _registry = Self().FindInParent<CheckpointsRegistry>();
}

void CheckpointPlayerDetector::Detect(Engine::Collider& other) {
    if (_isDetected) return;
    const std::optional<StiltOwner> owner = _characters->StiltOwnerOf(other);
    // Leaves the flag unset, so a bot or a dead character passing first does not use up the
    // player's turn.
    if (!IsLivingStilt(owner) || owner->IsBot) return;
    _sounds->PlaySound(eSounds::Checkpoint, 1);
    _checkpoint->Activate(false);
    // Numbers run from 1, so in a level of five checkpoints the one numbered 5 is last. Without a
    // registry none counts as last.
    const bool isLast = _registry && _checkpoint->NumberID() == _registry->Count();
    // Outside play the checkpoint is still raised and marked as detected; only the end sequence is
    // withheld.
    if (isLast && IsInPlay(*_stateMachine)) _stateMachine->Enter<EndSequenceGameState>();
    _isDetected = true;
}

void SprintModeCheckpointPlayerDetector::Construct(IPersistentProgressService& progress, ISoundsService& sounds,
                                                   ILevelCharacters& characters) {
    _progress = &progress;
    _sounds = &sounds;
    _characters = &characters;
}

void SprintModeCheckpointPlayerDetector::Detect(Engine::Collider& other) {
    // Unlike the detector above, bots are not filtered out here.
    if (_isDetected || !IsLivingStilt(_characters->StiltOwnerOf(other))) return;
    ReactiveInt& saved = _progress->PlayerProgress().CurrentCheckpointNumber;
    // The checkpoint where the run starts stays silent.
    if (saved.Value() != _checkpoint->NumberID()) _sounds->PlaySound(eSounds::Checkpoint, 1);
    _checkpoint->Activate(false);
    // Written after the sound test, which needs the old number: with 2 saved, reaching 3 plays the
    // sound and then stores 3. The save comes last so that it includes the new number.
    saved.SetValue(_checkpoint->NumberID());
    _progress->SavePlayerProgress();
    _isDetected = true;
}

void FinishPlayerDetector::Construct(ISoundsService& sounds, IGameStateMachine& stateMachine,
                                     ILevelCharacters& characters) {
    _sounds = &sounds;
    _stateMachine = &stateMachine;
    _characters = &characters;
}

void FinishPlayerDetector::Detect(Engine::Collider& other) {
    if (_isDetected) return;
    const std::optional<StiltOwner> owner = _characters->StiltOwnerOf(other);
    // A touch that is turned away here does not set the flag, so a later one during play can still
    // end the level.
    if (!IsLivingStilt(owner) || !IsInPlay(*_stateMachine)) return;
    // Set before the state changes, so that a second stilt arriving afterwards cannot end the
    // level again.
    _isDetected = true;
    _sounds->PlaySound(eSounds::Checkpoint, 1);
    _checkpoint->Activate(false);
    // The owner of this first accepted stilt alone decides the result.
    if (owner->IsRegisteredBot)
        _stateMachine->Enter<FailedGameState>();
    else
        _stateMachine->Enter<CompletedGameState>();
}

}  // namespace CodeBase
