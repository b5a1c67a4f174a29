#pragma once

#include <optional>
#include <vector>

#include "common/Basics.h"
#include "common/dynamics/SecondOrderDynamics.h"
#include "world/platforms/IMovingPlatform.h"

namespace Engine {
class Collider;
struct Collision;
class Renderer;
}  // namespace Engine

namespace CodeBase {

class Character;
class CollisionDetector;
class Stilt;

/// Tilts a platform about z toward the side its stilts stand on, with a springy follow. A living character's stilts
/// are triggers and a dead one's are solid, so it hears both kinds of contact.
class SwayingPlatformMover final : public Component, public IMovingPlatform {
public:
    static void Describe(Fields<SwayingPlatformMover>& fields) {
        fields("_bendAmount", &SwayingPlatformMover::_bendAmount)("_params", &SwayingPlatformMover::_params);
    }

    /// A character with at least one stilt on the platform.
    struct CharacterAndStilts {
        Ref<Character> Character;
        std::vector<Ref<Stilt>> SteppedStilts;
    };

    bool enabled() const override { return IsEnabled(); }
    void enabled(bool value) override { SetEnabled(value); }

    /// Aims the tilt at the mean of the stilts standing on it now.
    void OnCharactersChanged();
    /// Aims the tilt at a mean stilt place, -1 the left end and 1 the right.
    void Bend(float mean);

    /// Degrees about z that the follower moves toward.
    float TargetRotationZ() const { return _targetRotationZ; }
    std::size_t SteppedStiltsCount() const;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;

    void OnCollisionEnter(const Engine::Collision& collision, CollisionDetector&);
    void OnCollisionExit(const Engine::Collision& collision, CollisionDetector&);
    void OnTriggerEnter(Engine::Collider& other, CollisionDetector&);
    void OnTriggerExit(Engine::Collider& other, CollisionDetector&);
    void StiltEntered(Engine::Collider& other);
    void StiltExited(Engine::Collider& other);
    float MeanStiltPlace();
    std::vector<CharacterAndStilts>::iterator RecordOf(const Character* character);

    float _bendAmount = 10;  ///< Degrees when every stilt stands at one end.
    SecondOrderDynamicsParams _params{1, 0.4f, 0};
    Engine::Renderer* _meshRenderer = nullptr;
    std::vector<Ref<CollisionDetector>> _collisionDetectors;
    std::vector<CharacterAndStilts> _detectedCharacters2;
    std::optional<SecondOrderDynamicsFloat> _sod;
    Quat _initialRotation{1, 0, 0, 0};
    float _targetRotationZ = 0;
    float _steppedDebugCache = 0;  ///< The last mean, for looking at in a debugger.
};

}  // namespace CodeBase
