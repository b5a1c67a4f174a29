#pragma once

#include <memory>

#include "common/Basics.h"
#include "common/Side.h"
#include "common/collections/Caches.h"

namespace CodeBase {

class Character;
class Checkpoint;
class IConfigsService;
class IGameRegistry;
class IGameStateMachine;
class IPersistentProgressService;
class LevelsConfig;
class StiltsTargetsMover;

/// Ends the swing by itself once the front foot reaches the finish line, so that the character never walks past
/// it. It clamps one swing in the character's life; after that every step runs to its normal end. A sprint level
/// and a level without a living finish have no line.
class CharacterFinishMovementClamper final : public Component {
public:
    void Construct(IGameRegistry& gameRegistry, IPersistentProgressService& persistentProgressService,
                   IConfigsService& configsService, IGameStateMachine& gameStateMachine);

    /// On a competition level the finish is the registry's checkpoint 2, else the staircase's finish.
    bool IsCompetitionMode();
    void CheckIfFinish();

private:
    void WhenCreated() override;
    void EveryFrame() override { CheckIfFinish(); }

    void TargetsMover_OnStarted(eSide side);
    Checkpoint* FindFinish();

    IGameRegistry* _gameRegistry = nullptr;
    IPersistentProgressService* _persistentProgressService = nullptr;
    std::shared_ptr<LevelsConfig> _levelsConfig;
    IGameStateMachine* _gameStateMachine = nullptr;
    StiltsTargetsMover* _targetsMover = nullptr;
    Character* _character = nullptr;
    Ref<Object> _furthestTarget;
    Ref<Checkpoint> _lastCheckPoint;
    CachedProperty<bool, int> _isCompetitionModeCached;  ///< Keyed by the level number it was worked out for.
};

}  // namespace CodeBase
