/*
 * Puts the physics world behind a system that the rest of the engine can use: it loads the
 * optional settings, runs a step in the physics phase and passes the other calls here straight on
 * to PhysicsWorld.
 */
#include "engine/physics/Physics.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Codecs.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace Engine {

void Codec<LayerPair>::Read(const JsonReader& source, LayerPair& pair) {
    const std::vector<JsonReader> items = source.Items();
    if (items.size() != 2) source.Fail("must be a list of two layers");
    pair = {ReadLayer(items[0]), ReadLayer(items[1])};
}

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
    fields("Gravity", &PhysicsSettings::Gravity)("IgnoredPairs", &PhysicsSettings::IgnoredPairs);
}

Physics::Physics(World& world) : _world(std::make_unique<PhysicsWorld>()) {
    Assets& assets = Assets::Current();
    // Without the asset the defaults of PhysicsWorld stand: 9.81 downward, and every layer meeting
    // every other.
    if (assets.Has<PhysicsSettings>("Physics")) {
        const std::shared_ptr<PhysicsSettings> settings = assets.Load<PhysicsSettings>("Physics");
        _world->SetGravity(settings->Gravity);
        // Only exceptions are listed. The order within a pair does not matter, as SetLayersMeet
        // writes both directions.
        for (const LayerPair& pair : settings->IgnoredPairs) _world->SetLayersMeet(pair.A, pair.B, false);
    }
    world.At(Phase::PhysicsStep).Add(this, &Physics::Step);
}

Physics::~Physics() = default;

Vec3 Physics::Gravity() const { return _world->Gravity(); }

void Physics::SetGravity(Vec3 gravity) { _world->SetGravity(gravity); }

bool Physics::LayersMeet(int a, int b) const { return _world->LayersMeet(a, b); }

void Physics::SetLayersMeet(int a, int b, bool meet) { _world->SetLayersMeet(a, b, meet); }

void Physics::Synchronize() { _world->Synchronize(); }

void Physics::Step() { _world->Step(); }

void RegisterPhysicsComponents(World& world) {
    world.AddSystem<Physics>(world);
    // Joint itself is abstract and cannot be created, so only its concrete kinds are listed.
    world.Types()
        .Add<BoxCollider, SphereCollider, CapsuleCollider, ConvexCollider, Rigidbody, HingeJoint, ConeTwistJoint>();
}

}  // namespace Engine
