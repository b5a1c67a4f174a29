#pragma once

#include "common/Basics.h"

namespace CodeBase {

class Checkpoint;
class CheckpointsRegistry;
class IGameStateMachine;
class ILevelCharacters;
class IPersistentProgressService;

/// Activates its checkpoint without a touch: at once, in sprint mode, when the run resumes at or beyond it; and,
/// for the level's last checkpoint, once the player's body has passed it.
class CheckpointAutoActivator final : public Component {
public:
    void Construct(ILevelCharacters& characters, IGameStateMachine& stateMachine, IPersistentProgressService& progress);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EveryFrame() override;

    Checkpoint* _checkpoint = nullptr;
    CheckpointsRegistry* _registry = nullptr;
    ILevelCharacters* _characters = nullptr;
    IGameStateMachine* _stateMachine = nullptr;
    IPersistentProgressService* _progress = nullptr;
};

}  // namespace CodeBase
