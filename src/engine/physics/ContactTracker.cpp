/*
 * Compares the contacts that Bullet holds after a step with the pairs that touched after the step
 * before, and turns the difference into calls on listeners. Gather builds the new set of pairs and
 * a sorted list of changes, which Deliver then works through, so Gather must come first. Forget
 * can cut in when a collider leaves, even in the middle of a delivery, and like Deliver it speaks
 * to listeners through Tell. What they share is the map of touching pairs, whose told flags keep
 * an exit from reaching a side that had no enter.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

// The list is complete before any listener is called, so a callback that adds or removes
// components does not disturb the loop in Tell.
std::vector<Ref<Component>> ListenersOf(const Collider& own) {
    std::vector<Ref<Component>> listeners;
    const auto collect = [&listeners](const Object& object) {
        for (const auto& component : object.Components()) {
            if (dynamic_cast<ContactListener*>(component.get())) listeners.emplace_back(component.get());
        }
    };
    collect(own.Self());
    const Rigidbody* body = own.AttachedBody();
    // A body on the collider's own object is skipped, or its listeners would hear everything
    // twice.
    if (body && &body->Self() != &own.Self()) collect(body->Self());
    return listeners;
}

}  // namespace

void ContactTracker::Gather(btDispatcher& dispatcher) {
    std::map<Key, Pair> found;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            Collider* a = PhysicsWorld::ColliderOf(*manifold.getBody0(), point.m_index0);
            Collider* b = PhysicsWorld::ColliderOf(*manifold.getBody1(), point.m_index1);
            // What is to be destroyed at the end of the frame has already left.
            if (!a || !b || a == b || a->IsPendingDestruction() || b->IsPendingDestruction()) continue;
            const bool isTrigger = a->IsTrigger() || b->IsTrigger();
            // Bullet keeps points a little apart too; only an overlap makes a trigger's contact.
            if (point.getDistance() > (isTrigger ? 0.0f : PhysicsWorld::SolidContactOffset)) continue;
            // The lower serial becomes A, so a pair has one key whichever way round Bullet reports
            // it: serials 7 and 3 give {3, 7}. Bullet's normal points from its second body to its
            // first, so a swap has to turn it round as well.
            const bool isSwapped = a->_serial > b->_serial;
            if (isSwapped) std::swap(a, b);
            // All points of a pair gather in one entry, also when a compound's manifold mixes the
            // points of several pairs. A is null only in a fresh entry.
            Pair& pair = found[{a->_serial, b->_serial}];
            if (!pair.A) pair = {a, b, isTrigger};
            if (isTrigger) continue;
            const Vec3 normal = FromBullet(point.m_normalWorldOnB);
            pair.Points.push_back(
                {(FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f,
                 isSwapped ? -normal : normal, point.getDistance()});
        }
    }

    std::vector<Change> changes;
    for (auto& [key, old] : _touching) {
        const auto now = found.find(key);
        // A pair that changed between trigger and solid ends as the old kind and begins as the new
        // one. Its key then has two changes, and since Exit is the lowest Kind, the sort puts the
        // exit first.
        if (now == found.end() || now->second.IsTrigger != old.IsTrigger) changes.push_back({key, Kind::Exit, old});
    }
    for (auto& [key, now] : found) {
        const auto old = _touching.find(key);
        if (old != _touching.end() && old->second.IsTrigger == now.IsTrigger) {
            // The new entry starts with both flags false, so without this carry-over a continuing
            // pair would lose its stays and its exit.
            now.IsToldA = old->second.IsToldA;
            now.IsToldB = old->second.IsToldB;
            changes.push_back({key, Kind::Stay, {}});
        } else {
            changes.push_back({key, Kind::Enter, {}});
        }
    }
    std::ranges::sort(changes,
                      [](const Change& x, const Change& y) { return x.Of != y.Of ? x.Of < y.Of : x.What < y.What; });
    _touching = std::move(found);
    _pending = std::move(changes);
}

void ContactTracker::Deliver() {
    // The list is moved out first, so a callback cannot change what is being walked, and a second
    // call without a new Gather delivers nothing.
    const std::vector<Change> changes = std::exchange(_pending, {});
    for (const Change& change : changes) {
        if (change.What == Kind::Exit) {
            if (change.Ended.IsToldA) Tell(Kind::Exit, change.Ended, true);
            if (change.Ended.IsToldB) Tell(Kind::Exit, change.Ended, false);
            continue;
        }
        // A callback may have ended the pair since, and each side is looked up again after the other's call.
        for (const bool toA : {true, false}) {
            const auto found = _touching.find(change.Of);
            if (found == _touching.end()) break;
            Pair& pair = found->second;
            bool& isTold = toA ? pair.IsToldA : pair.IsToldB;
            if (change.What == Kind::Stay && !isTold) continue;
            // Set before the call: if the callback makes the collider leave, Forget already sees
            // that this side is owed an exit. The other side, still untold, then gets neither
            // enter nor exit.
            isTold = true;
            // Tell needs its own copy, since a callback can lead to Forget, which erases this
            // entry from the map.
            const Pair copy = pair;
            Tell(change.What, copy, toA);
        }
    }
}

void ContactTracker::Forget(const Collider& collider) {
    // The pairs leave the map before anyone is told. A callback may come back into Forget, which
    // would otherwise break the iteration or tell the same exit twice.
    std::vector<Pair> ended;
    for (auto it = _touching.begin(); it != _touching.end();) {
        if (it->first.A == collider._serial || it->first.B == collider._serial) {
            ended.push_back(std::move(it->second));
            it = _touching.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& pair : ended) {
        if (pair.IsToldA) Tell(Kind::Exit, pair, true);
        if (pair.IsToldB) Tell(Kind::Exit, pair, false);
    }
}

void ContactTracker::Tell(Kind kind, const Pair& pair, bool toA) {
    if (!pair.A || !pair.B) return;
    Collider& own = toA ? *pair.A : *pair.B;
    Collider& other = toA ? *pair.B : *pair.A;
    std::vector<ContactPoint> points;
    if (!pair.IsTrigger && kind != Kind::Exit) {
        points = pair.Points;
        if (!toA) {
            // Points are stored as A sees them, so B gets the normals reversed.
            for (ContactPoint& point : points) point.Normal = -point.Normal;
        }
    }
    const Collision collision{own, other, other.AttachedBody(), std::move(points)};
    for (const Ref<Component>& listener : ListenersOf(own)) {
        // Checked just before each call, because an earlier listener in the list may have disabled
        // or destroyed this one.
        if (!listener || !listener->IsActiveAndEnabled()) continue;
        Guarded(listener, [&] {
            auto& target = dynamic_cast<ContactListener&>(*listener);
            if (pair.IsTrigger) {
                if (kind == Kind::Enter) target.WhenTriggerEnter(own, other);
                if (kind == Kind::Stay) target.WhenTriggerStay(own, other);
                if (kind == Kind::Exit) target.WhenTriggerExit(own, other);
            } else {
                if (kind == Kind::Enter) target.WhenCollisionEnter(collision);
                if (kind == Kind::Stay) target.WhenCollisionStay(collision);
                if (kind == Kind::Exit) target.WhenCollisionExit(collision);
            }
        });
    }
}

}  // namespace Engine
