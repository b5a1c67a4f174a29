#pragma once

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class CharacterBodyTargetMover;
class CharacterCollisionsDetector;
class CharacterItemsPicker;
class CharacterRagdoll;
class IStiltsTargetsCoreMovement;
class StiltsAddRemove;
class StiltsInfo;
class StiltsReplacer;
class StiltsSmartMover;
class StiltsTargetsCollisionsDetector;
class StiltsTargetsMover;

/// The hub of a walking figure, the player's or an opponent's: it hands out the figure's parts, relays the step
/// events as its own and owns its life: death, a return to life, placement and destruction.
class Character final : public Component {
public:
    static void Describe(Fields<Character>& fields) { fields("_isBot", &Character::_isBot); }

    bool IsBot() const { return _isBot; }
    bool IsDead() const { return _isDead; }

    CodeBase::StiltsInfo& StiltsInfo() const { return *_stiltsInfo; }
    StiltsSmartMover& SmartMover() const { return *_smartMover; }
    StiltsTargetsMover& TargetsMover() const { return *_stiltsTargetsMover; }
    StiltsAddRemove& StiltsPartsAddRemove() const { return *_stiltsAddRemove; }
    StiltsTargetsCollisionsDetector* TargetsCollisionsDetector() const { return _targetsCollisionsDetector; }
    /// Null on a figure that reacts to nothing in the level.
    CharacterCollisionsDetector* CollisionsDetector() const { return _collisionsDetector; }
    /// Null on a figure that picks nothing up.
    CharacterItemsPicker* ItemsPicker() const { return _itemsPicker; }
    IStiltsTargetsCoreMovement& CoreMovement() const { return *_stiltsCoreMovement; }
    /// Null on a figure that keeps the stilts its skin came with.
    CodeBase::StiltsReplacer* StiltsReplacer() const { return _stiltsReplacer; }
    Object& TargetBody() const;
    Object& TargetL() const;
    Object& TargetR() const;
    float MaxStepDistance() const;
    /// The left target for `Left`, the right one for every other side.
    Object& GetTarget(eSide side) const;
    /// The target with the larger x; a tie gives the right one.
    Object& GetFurthestTarget() const;

    /// Once per death; without force it is refused while a stilt holds a forced minimum of parts.
    void DropDead(bool force);
    void Resurrect();
    /// Places both feet at once.
    void Teleport(Vec3 pointL, Vec3 pointR);
    void DestroyCharacter() { Self().Destroy(); }

    Event<> OnDead;
    Event<> OnResurrect;
    Event<eSide> OnMovementStarted;
    Event<eSide, Vec3, bool> OnMovementFinished;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void MovementStarted(eSide side) { OnMovementStarted(side); }
    void MovementFinished(eSide side, Vec3 at, bool success, Engine::Collider*) {
        OnMovementFinished(side, at, success);
    }

    bool _isBot = false;
    IStiltsTargetsCoreMovement* _stiltsCoreMovement = nullptr;
    CharacterBodyTargetMover* _bodyTargetMover = nullptr;
    StiltsTargetsMover* _stiltsTargetsMover = nullptr;
    CodeBase::StiltsInfo* _stiltsInfo = nullptr;
    StiltsAddRemove* _stiltsAddRemove = nullptr;
    StiltsSmartMover* _smartMover = nullptr;
    StiltsTargetsCollisionsDetector* _targetsCollisionsDetector = nullptr;
    CharacterCollisionsDetector* _collisionsDetector = nullptr;
    CharacterItemsPicker* _itemsPicker = nullptr;
    CodeBase::StiltsReplacer* _stiltsReplacer = nullptr;
    CharacterRagdoll* _ragdoll = nullptr;  ///< A figure without one dies without falling.
    bool _isDead = false;
};

}  // namespace CodeBase
