#pragma once

#include <memory>
#include <optional>

#include "character/raycasts/RaycastResult.h"
#include "common/Side.h"
#include "engine/base/Enum.h"

namespace Engine {
class Collider;
class Device;
}  // namespace Engine

namespace CodeBase {

class Character;
class CharacterConfig;
class CharacterTargetsSticking;
class CharacterZipLineMover;
class IConfigsService;
class IGameStateMachine;
class INearMissRaycastProvider;
class IStiltsTargetsCoreMovement;
class IUIMediator;
class StiltsSmartMover;

ENGINE_ENUM(eTargetsMovementState, Idle = 0, Moving = 1, FinalizingMovement = 2);

/// The state machine of one step: `StartMove` swings the rear foot toward a point one step ahead of the support
/// foot, `FinishMove` casts under it and sends it down to what it found, and the arrival reports the step, a failed
/// one killing the character. Every operation tests the state first, so the nested calls that order callbacks make
/// are harmless; the state is therefore written before any order is handed over.
class StiltsTargetsMover final : public Component {
public:
    void Construct(INearMissRaycastProvider& nearMissRaycastProvider, IGameStateMachine& gameStateMachine,
                   IUIMediator& uiMediator, IConfigsService& configsService, Engine::Device& device);

    bool IsMovingL() const { return IsMoving(eSide::Left); }
    bool IsMovingR() const { return IsMoving(eSide::Right); }
    bool IsMoving(eSide side) const;
    bool IsFinishMoving(eSide side) const;
    /// Landing that foot where it found no ground: only its own end brings the next press back.
    bool IsFinishingFailed(eSide side) const { return IsFinishMoving(side) && !_finishInitiatedData.Success; }
    /// Units: 0.8 of the two outer reaches, so it follows the stilts' lengths.
    float MaxStepDistance() const;
    eTargetsMovementState CurrentState() const { return _currentState; }
    eSide CurrentMovingTarget() const { return _currentMovingTarget; }
    Vec3 CurrentMovingTargetPosition() const;
    Vec3 SupportTargetPosition() const;

    void StartMove();
    void FinishMove();
    /// Ends a landing as a success, reported with `overrideCollider` when it is given.
    void FinishMovementCallbackHandler(eSide side, Engine::Collider* overrideCollider);
    void FinishFailMovementCallbackHandler(eSide side);
    /// One step ahead of `from` along the step angle.
    Vec3 GetNextMovePoint(Vec3 from) const;
    Vec3 GetNextMovePoint() const { return GetNextMovePoint(SupportTargetPosition()); }
    /// From the stick point of a support foot that rides a platform.
    Vec3 GetNextMovePointConsideringSticking() const;
    Vec3 GetCastFrom() const;

    Event<eSide> OnStarted;
    Event<eSide> OnFinishInitiated;
    /// The collider may be null: a failed landing over nothing.
    Event<eSide, Vec3, bool, Engine::Collider*> OnFinished;

private:
    struct FinishInitiatedData {
        Vec3 From{0};
        RaycastResult Result;
        bool Success = false;
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void FocusChanged(bool hasFocus);
    /// Faster while the foot that the step starts from slides on a zip line; else the smart mover's own.
    std::optional<float> SpeedFrom(eSide support) const;

    INearMissRaycastProvider* _nearMissRaycastProvider = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    IUIMediator* _uiMediator = nullptr;
    std::shared_ptr<CharacterConfig> _characterConfig;
    Engine::Device* _device = nullptr;
    Character* _character = nullptr;
    IStiltsTargetsCoreMovement* _coreMovement = nullptr;
    StiltsSmartMover* _smartMover = nullptr;
    CharacterTargetsSticking* _targetsSticking = nullptr;
    CharacterZipLineMover* _zipLineMover = nullptr;  ///< Null on a figure that rides no zip line.
    FinishInitiatedData _finishInitiatedData;
    eTargetsMovementState _currentState = eTargetsMovementState::Idle;
    eSide _currentMovingTarget = eSide::None;
};

}  // namespace CodeBase
