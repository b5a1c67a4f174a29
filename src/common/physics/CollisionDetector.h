#pragma once

#include <cstdint>

#include "common/Basics.h"
#include "engine/physics/Contact.h"

namespace CodeBase {

/// Relays the contacts of the colliders on its object to whoever listens, handing itself along so that one handler
/// can tell several detectors apart. There is no event for a solid contact that goes on.
class CollisionDetector final : public Component, public Engine::ContactListener {
public:
    /// The layer that touches nothing a character stands on.
    static constexpr int GhostLayer = 6;

    static void Describe(Fields<CollisionDetector>& fields) { fields("_customTag", &CollisionDetector::_customTag); }

    /// Which stilt it belongs to: 1 the left, 2 the right, 0 none.
    std::int32_t CustomTag() const { return _customTag; }
    void UpdateCustomTag(std::int32_t customTag) { _customTag = customTag; }

    /// Remembers the object's layer, for `ResetGhost`.
    void Initialize() { _initialLayer = Self().Layer(); }
    void SetGhost() { Self().SetLayer(GhostLayer); }
    /// Back to the layer that `Initialize` saw, 0 without it.
    void ResetGhost() { Self().SetLayer(_initialLayer); }

    Event<const Engine::Collision&, CollisionDetector&> OnCollisionEnterEvent;
    Event<const Engine::Collision&, CollisionDetector&> OnCollisionExitEvent;
    Event<Engine::Collider&, CollisionDetector&> OnTriggerEnterEvent;
    Event<Engine::Collider&, CollisionDetector&> OnTriggerExitEvent;
    /// On every physics step for as long as the other stays inside.
    Event<Engine::Collider&, CollisionDetector&> OnTriggerStayEvent;

private:
    void WhenCollisionEnter(const Engine::Collision& collision) override { OnCollisionEnterEvent(collision, *this); }
    void WhenCollisionExit(const Engine::Collision& collision) override { OnCollisionExitEvent(collision, *this); }
    void WhenTriggerEnter(Engine::Collider&, Engine::Collider& other) override { OnTriggerEnterEvent(other, *this); }
    void WhenTriggerStay(Engine::Collider&, Engine::Collider& other) override { OnTriggerStayEvent(other, *this); }
    void WhenTriggerExit(Engine::Collider&, Engine::Collider& other) override { OnTriggerExitEvent(other, *this); }

    std::int32_t _customTag = 0;
    std::int32_t _initialLayer = 0;
};

}  // namespace CodeBase
