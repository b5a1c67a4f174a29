#pragma once

#include <utility>

#include "common/Basics.h"
#include "common/Side.h"

namespace CodeBase {

class CharacterCollisionsDetector;
class IGameStateMachine;
class IStiltsTargetsCoreMovement;
class StiltsSmartMover;
class StiltsTargetsMover;

/// Sinks a foot that is set down in acid slowly toward a point 2 units below, until its next step lifts it.
class CharacterAcidDetector final : public Component {
public:
    static void Describe(Fields<CharacterAcidDetector>& fields);
    void Construct(IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

    /// In acid within the last 5 frames and not swinging.
    bool IsStiltLInAcid() const;
    bool IsStiltRInAcid() const;
    /// The foot target lowered by one frame's worth of the sinking rate.
    Vec3 MovementForStiltL() const;
    Vec3 MovementForStiltR() const;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;

    void AcidEntered(eSide side, Vec3 contactPoint);
    void StayedInAcid(eSide side);

    float _submergeSpeed = 0.1f;  ///< Rate of the sinking order, per second.
    CharacterCollisionsDetector* _characterCollisionsDetector = nullptr;
    IStiltsTargetsCoreMovement* _targetsCoreMovement = nullptr;
    StiltsTargetsMover* _targetsMover = nullptr;
    std::pair<bool, int> _stiltLInAcidInfo{false, 0};  ///< In acid, and the frame of the last change.
    std::pair<bool, int> _stiltRInAcidInfo{false, 0};
    StiltsSmartMover* _smartMover = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
};

}  // namespace CodeBase
