#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/physics/Contact.h"

class btDispatcher;

namespace Engine {

class Collider;

/// Turns the touching pairs of each physics step into enters, stays and exits, sorted by the colliders' serial
/// numbers so that one input gives one order, and delivers them to the listeners of both sides.
class ContactTracker {
public:
    /// Reads the pairs that touch after a step: triggers when they overlap, solids within the contact offset.
    void Gather(btDispatcher& dispatcher);
    void Deliver();
    /// Ends the contacts of a collider that leaves the world, telling both sides at once.
    void Forget(const Collider& collider);

private:
    struct Key {
        std::uint64_t A = 0;
        std::uint64_t B = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Ref<Collider> A;
        Ref<Collider> B;
        bool IsTrigger = false;
        bool IsToldA = false;  ///< Whether each side has had its enter, and so is owed an exit.
        bool IsToldB = false;
        std::vector<ContactPoint> Points;  ///< As A sees them.
    };
    enum class Kind { Exit, Enter, Stay };
    struct Change {
        Key Of;
        Kind What;
        Pair Ended;  ///< For an exit, which no longer has a place in `_touching`.
    };

    void Tell(Kind kind, const Pair& pair, bool toA);

    std::map<Key, Pair> _touching;
    std::vector<Change> _pending;
};

}  // namespace Engine
