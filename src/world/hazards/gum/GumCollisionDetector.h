#pragma once

#include <vector>

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class Character;
class CollisionDetector;
class IGameRegistry;

/// Sticks the gum to each foot of the player whose stilt touches it, once a foot; the stilts of every other
/// character pass through.
class GumCollisionDetector final : public Component {
public:
    void Construct(IGameRegistry& gameRegistry) { _gameRegistry = &gameRegistry; }

    /// The feet stuck, in the order they came; gone ones are skipped by the queries below.
    const std::vector<Ref<Object>>& DetectedStiltsTargets() const { return _detectedStiltsTargets; }
    bool HasTargets() const;
    /// Of two feet the one further along x, the later one on a tie; of one foot that one.
    bool GetBiggestXTarget(Object*& target) const;
    bool GetSmallestXTarget(Object*& target) const;
    /// The player's body target; null while there is no player.
    Object* BodyTarget() const;

    Event<eSide, Object&, Character&> OnStiltTargetEnter;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Entered(Engine::Collider& other, CollisionDetector& relay);
    std::vector<Object*> LiveTargets() const;

    IGameRegistry* _gameRegistry = nullptr;
    CollisionDetector* _collisionDetector = nullptr;
    std::vector<Ref<Object>> _detectedStiltsTargets;
};

}  // namespace CodeBase
