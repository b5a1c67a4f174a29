#pragma once

#include <vector>

#include "common/Basics.h"

namespace Engine {
struct Collision;
}

namespace CodeBase {

class Character;
class CollisionDetector;
class IUIMediator;
class IVibrationsService;

/// Buzzes each time the dead character's hips, chest or head hit the ground, until the level-completed window is
/// open.
class CharacterVibroCollisions final : public Component {
public:
    /// The layers whose hits shake: ground that holds and ground that kills.
    static constexpr int GroundLayer = 3;
    static constexpr int GroundFailLayer = 4;

    void Construct(IVibrationsService& vibrationsService, IUIMediator& uiMediator);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDisabled() override;

    void OnCollision(const Engine::Collision& collision, CollisionDetector& detector);

    std::vector<Ref<CollisionDetector>> _vibroDetectors;
    IVibrationsService* _vibrationsService = nullptr;
    IUIMediator* _uiMediator = nullptr;
    Character* _character = nullptr;
};

}  // namespace CodeBase
