#pragma once

#include <memory>

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Spline;
}

namespace CodeBase {

class Character;
class GumCollisionDetector;
class GumConfig;
class GumSplinePointsUpdater;
class GumTimerUpdater;
class IConfigsService;
class IEffectsPlayer;
class IGameRegistry;

/// What gum does to the player once a foot sticks: it slows both feet the further apart they are, counts down, and
/// breaks when a landing stretches it too far, when the time is up or when a stilt loses a part. The break snaps
/// the strand back to its right end, sets the feet's speed back and takes the gum out of the level. It works once.
class GumDeactivator final : public Component {
public:
    static void Describe(Fields<GumDeactivator>& fields) { fields("_middleNode", &GumDeactivator::_middleNode); }

    /// The registry is not kept: the detector knows the player.
    void Construct(IGameRegistry& gameRegistry, IEffectsPlayer& effectsPlayer, IConfigsService& configsService);

    bool IsAffecting() const { return _affectCharacterCor.IsRunning(); }
    bool IsBreaking() const { return _breakCor.IsRunning(); }
    void Break();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void StiltTargetEntered(eSide side, Object& target, Character& character);
    void AffectCharacter(Character& character);
    void Cooldown();
    void StopAffectingCharacter();
    void PartsCountChanged(eSide side, int delta);
    Task<> SlowDown();
    Task<> WaitAndBreak();
    Task<> BreakSequence();

    Ref<Object> _middleNode;
    IEffectsPlayer* _effectsPlayer = nullptr;
    std::shared_ptr<GumConfig> _gumConfig;
    GumCollisionDetector* _gumCollisionDetector = nullptr;
    GumSplinePointsUpdater* _splineUpdater = nullptr;
    Engine::Spline* _splineComputer = nullptr;
    GumTimerUpdater* _gumTimerUpdater = nullptr;
    Task<> _cooldownCor;
    Task<> _breakCor;
    Task<> _affectCharacterCor;  ///< Never cleared, so that a later touch starts nothing.
    Ref<Character> _affectedCharacter;
};

}  // namespace CodeBase
