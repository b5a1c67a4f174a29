#pragma once

#include <memory>

#include "character/raycasts/RaycastResult.h"
#include "common/Basics.h"
#include "common/Side.h"
#include "engine/routines/Task.h"
#include "engine/scene/Layer.h"

namespace CodeBase {

class CompetitionConfig;
class GeneralConfig;
class IConfigsService;
class IExitableGameState;
class IGameStateMachine;
class INearMissRaycastProvider;
class IPhysicsRaycastProvider;
class NearMissRaycastProviderConfig;
class StiltsTargetsMover;

/// Walks the competition opponent: once the run starts it waits the configured delay, then steps for ever, each
/// step after a random pause, setting the swinging foot down where its probes find the edge of the ground it
/// stands on or, past a gap, the near edge of the next.
class BotAIMover final : public Component {
public:
    static void Describe(Fields<BotAIMover>& fields);

    void Construct(INearMissRaycastProvider& nearMissRaycastProvider, IPhysicsRaycastProvider& physicsRaycastProvider,
                   IConfigsService& configsService, IGameStateMachine& gameStateMachine);

    /// Restarts the step routine; with `debugOneStep` it makes one step and ends.
    void StartMovement(bool debugOneStep);

private:
    struct Probe {
        RaycastResult Main;
        RaycastResult NearMiss;
        bool IsNearMiss = false;
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    void StateEntered(IExitableGameState&);
    Engine::Task<> StartWhenAlreadyPlaying();
    Engine::Task<> Movement(bool debugOneStep);
    Engine::Task<> WaitForRelease();
    /// Casts from above the swinging foot and looks for a near miss on `sides`.
    Probe DoRaycasts(eSide sides);
    /// Whether the first ground below that point is `ground`.
    bool IsOver(Vec3 foot, const Ref<Engine::Collider>& ground);
    /// Where the probes start: above the swinging foot.
    Vec3 GetCurrentTargetRaycastPosition() const;
    bool IsMoving() const;

    std::shared_ptr<NearMissRaycastProviderConfig> _nearMissRaycastProviderConfig;
    float _raycastYOffset = 15;  ///< Units above the swinging foot from which the probes start.
    INearMissRaycastProvider* _nearMissRaycastProvider = nullptr;
    IPhysicsRaycastProvider* _physicsRaycastProvider = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    std::shared_ptr<GeneralConfig> _generalConfig;
    std::shared_ptr<CompetitionConfig> _competitionConfig;
    StiltsTargetsMover* _targetsMover = nullptr;
    Engine::LayerMask _hitMask;
    Engine::LayerMask _correctMask;
    Engine::Task<> _movementCor;
};

}  // namespace CodeBase
