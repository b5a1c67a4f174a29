#pragma once

#include "common/Basics.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class Checkpoint;
class CheckpointsRegistry;
class CollisionDetector;
class IGameStateMachine;
class ILevelCharacters;
class IPersistentProgressService;
class ISoundsService;

/// What every detector of a checkpoint shares: its checkpoint, the relay of its trigger, and a flag that lets it
/// react once per level load.
class CheckpointDetectorBase : public Component {
protected:
    void WhenCreated() override;
    void Subscribe();
    void Unsubscribe();
    virtual void Detect(Engine::Collider& other) = 0;

    Checkpoint* _checkpoint = nullptr;
    CollisionDetector* _detector = nullptr;  ///< None: it never reacts.
    ILevelCharacters* _characters = nullptr;
    ISoundsService* _sounds = nullptr;
    bool _isDetected = false;

private:
    void OnTriggerEnter(Engine::Collider& other, CollisionDetector&) { Detect(other); }
};

/// Activates its checkpoint when the player's stilt reaches it; the last one starts the end sequence. An
/// opponent's or a dead character's stilt changes nothing, and the end sequence starts only from play.
class CheckpointPlayerDetector final : public CheckpointDetectorBase {
public:
    void Construct(ISoundsService& sounds, IGameStateMachine& stateMachine, ILevelCharacters& characters);

private:
    void WhenCreated() override;
    void WhenEnabled() override { Subscribe(); }
    void Detect(Engine::Collider& other) override;

    IGameStateMachine* _stateMachine = nullptr;
    CheckpointsRegistry* _registry = nullptr;
};

/// In sprint mode: any living character's stilt activates the checkpoint and saves it as the run's start.
class SprintModeCheckpointPlayerDetector final : public CheckpointDetectorBase {
public:
    void Construct(IPersistentProgressService& progress, ISoundsService& sounds, ILevelCharacters& characters);

private:
    void WhenEnabled() override { Subscribe(); }
    void Detect(Engine::Collider& other) override;

    IPersistentProgressService* _progress = nullptr;
};

/// Ends the level: completed for the player, failed when the opponent arrives first. Only a living character
/// during play or the end sequence counts.
class FinishPlayerDetector final : public CheckpointDetectorBase {
public:
    void Construct(ISoundsService& sounds, IGameStateMachine& stateMachine, ILevelCharacters& characters);

private:
    void WhenEnabled() override { Subscribe(); }
    void WhenDisabled() override { Unsubscribe(); }
    void Detect(Engine::Collider& other) override;

    IGameStateMachine* _stateMachine = nullptr;
};

}  // namespace CodeBase
