/*
 * Gives the physics tests a world with boxes to place and a log of the contacts an object hears.
 * ContactLog turns each callback into one text entry, with enter, stay and exit for triggers and
 * hit, touch and part for solid contacts, so a test can compare order and counts as plain strings.
 * PhysicsTest builds the boxes and attaches the logs.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/WorldTest.h"

namespace Testing {

/// Writes down every contact of its object as "kind other", and may act on the first enter.
class ContactLog final : public Engine::Component, public Engine::ContactListener {
public:
    std::vector<std::string> Entries;
    Engine::Vec3 EnterNormal{0};  ///< Of the first point of the latest solid enter.
    std::function<void(ContactLog&)> OnEnter;

    long Count(const std::string& entry) const { return std::ranges::count(Entries, entry); }

private:
    void Note(const char* kind, const Engine::Collider& other) {
        Entries.push_back(std::string(kind) + " " + other.Self().Name());
    }
    void WhenTriggerEnter(Engine::Collider&, Engine::Collider& other) override {
        Note("enter", other);
        // The callback is taken out before it runs, so it fires at most once until it is set
        // again, and it may set a new OnEnter while it runs.
        if (OnEnter) std::exchange(OnEnter, nullptr)(*this);
    }
    void WhenTriggerStay(Engine::Collider&, Engine::Collider& other) override { Note("stay", other); }
    void WhenTriggerExit(Engine::Collider&, Engine::Collider& other) override { Note("exit", other); }
    void WhenCollisionEnter(const Engine::Collision& collision) override {
        Note("hit", collision.Other);
        // An enter without points is still logged as a hit but leaves the normal of an earlier one
        // in place.
        if (!collision.Points.empty()) EnterNormal = collision.Points.front().Normal;
        if (OnEnter) std::exchange(OnEnter, nullptr)(*this);
    }
    void WhenCollisionStay(const Engine::Collision& collision) override { Note("touch", collision.Other); }
    void WhenCollisionExit(const Engine::Collision& collision) override { Note("part", collision.Other); }
};

class PhysicsTest : public WorldTest {
protected:
    Engine::Physics& physics = world.Services().Resolve<Engine::Physics>();

    Engine::BoxCollider& Box(std::string name, Engine::Vec3 position, Engine::Vec3 size, bool isTrigger = false) {
        Engine::Object& object = NewObject(std::move(name));
        object.SetPosition(position);
        auto& box = object.Add<Engine::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(isTrigger);
        return box;
    }
    ContactLog& Log(Engine::Component& on) { return on.Self().Add<ContactLog>(); }
};

}  // namespace Testing
