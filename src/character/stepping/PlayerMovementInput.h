#pragma once

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class Character;
class IInputService;
class IPersistentProgressService;
class IRuntimeProgressService;
class StiltsTargetsMover;

/// Turns the player's presses into steps: a press swings, a release lands, and a press still held when a landing
/// ends starts the next step. It must be the character's last component, so that everyone else hears the end of a
/// step before it starts the next one.
class PlayerMovementInput final : public Component {
public:
    void Construct(IInputService& inputService, IRuntimeProgressService& runtimeProgressService,
                   IPersistentProgressService& persistentProgressService);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void PointerDown();
    void PointerUp();
    void MovementFinished(eSide side, Vec3 at, bool success, Engine::Collider* collider);
    bool IsHeldBack() const;

    IInputService* _inputService = nullptr;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
    IPersistentProgressService* _persistentProgressService = nullptr;
    Character* _character = nullptr;
    StiltsTargetsMover* _stiltsTargetsMover = nullptr;
};

}  // namespace CodeBase
