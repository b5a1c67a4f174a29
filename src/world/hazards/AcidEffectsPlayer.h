#pragma once

#include <utility>
#include <vector>

#include "common/Basics.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class CollisionDetector;
class IEffectsPlayer;

/// Splashes where a stilt dips into an acid volume, and boils up where loose objects fall in.
class AcidEffectsPlayer final : public Component {
public:
    static void Describe(Fields<AcidEffectsPlayer>& fields) {
        fields("_acidCollider", &AcidEffectsPlayer::_acidCollider);
    }
    void Construct(IEffectsPlayer& effectsPlayer) { _effectsPlayer = &effectsPlayer; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Entered(Engine::Collider& other, CollisionDetector& relay);

    Ref<Engine::Collider> _acidCollider;  ///< Of the surface.
    IEffectsPlayer* _effectsPlayer = nullptr;
    CollisionDetector* _collisionDetector = nullptr;
    Vec3 _lastBoilPosition{0};  ///< Boiling closer to the last one than this spacing shows none.
};

/// Makes loose bodies, such as dropped parts, sink slowly in acid by raising their drag while they are inside.
class AcidRigidbodiesAbsorber final : public Component {
public:
    static void Describe(Fields<AcidRigidbodiesAbsorber>& fields) {
        fields("_absorbedRigidbodiesDrag", &AcidRigidbodiesAbsorber::_absorbedRigidbodiesDrag);
    }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Entered(Engine::Collider& other, CollisionDetector& relay);
    void Exited(Engine::Collider& other, CollisionDetector& relay);

    float _absorbedRigidbodiesDrag = 12;
    CollisionDetector* _collisionDetector = nullptr;
    std::vector<std::pair<Ref<Engine::Rigidbody>, float>> _objectsInside;  ///< With the drag each had before.
};

}  // namespace CodeBase
