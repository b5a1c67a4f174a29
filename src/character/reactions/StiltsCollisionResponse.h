#pragma once

#include <memory>

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class Character;
class CharacterCollisionsDetector;
class CharacterConfig;
class IConfigsService;
class IEffectsPlayer;
class IGameStateMachine;
class IStiltsTargetsCoreMovement;
class Stilt;
class StiltPart;
class StiltsAddRemove;
class StiltsInfo;
class StiltsTargetsMover;

/// Break zones cut the parts of a swinging stilt that they overlap. A swinging stilt with no parts left kills: always
/// in front, behind only as the configuration says for the end sequence and for the rest of a level.
class StiltsCollisionResponse final : public Component {
public:
    void Construct(IEffectsPlayer& effectsPlayer, IConfigsService& configsService, IGameStateMachine& gameStateMachine);

    /// With the lowest part, before the parts fall.
    Event<StiltPart&> OnBreak;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void StayInBreakZone(eSide side, Engine::Collider& zone);
    bool IsDeadly(const Stilt& stilt, eSide side) const;

    IGameStateMachine* _gameStateMachine = nullptr;
    std::shared_ptr<CharacterConfig> _characterConfig;
    Character* _character = nullptr;
    StiltsInfo* _stiltsInfo = nullptr;
    StiltsAddRemove* _stiltsAddRemove = nullptr;
    StiltsTargetsMover* _stiltsTargetsMover = nullptr;
    CharacterCollisionsDetector* _characterCollisions = nullptr;
    IStiltsTargetsCoreMovement* _stiltsTargetsCoreMovement = nullptr;
};

}  // namespace CodeBase
