/*
 * Swaps an intact model for its shards and back again. `Break` gives each shard a body and a
 * collider, and `Reset` removes both and restores the poses that `Cache` stored. Poses are matched
 * to shards by child index, so the children must keep their order between the two calls.
 */
#include "world/hazards/Shatter.h"

#include <glm/gtx/norm.hpp>

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshShape.h"

namespace CodeBase {

namespace {

/// Shards within this reach of the hit are pushed.
constexpr float ExplosionRadius = 5;

}  // namespace

void Shatter::Describe(Fields<Shatter>& fields) {
    fields("_intact", &Shatter::_intact)("_shattered", &Shatter::_shattered)(
        "_collidersType", &Shatter::_collidersType)("_explosionForce", &Shatter::_explosionForce);
}

void Shatter::Break(Vec3 hitPoint) {
    if (_isShattered) return;
    _intact->SetActive(false);
    _shattered->SetActive(true);
    // A hit point of practically zero, shorter than 0.00001, counts as not given, and the blast
    // then starts from the object's own position.
    const Vec3 center = glm::length2(hitPoint) < 1e-10f ? Self().Position() : hitPoint;
    for (Object* shard : _shattered->Children()) {
        auto& body = shard->Add<Engine::Rigidbody>();
        if (_explosionForce > 0) body.AddExplosionForce(_explosionForce, center, ExplosionRadius);
        AddCollider(*shard);
    }
    _isShattered = true;
}

void Shatter::AddCollider(Object& shard) const {
    auto* shape = shard.Find<Engine::MeshShape>();
    // A mesh collider needs a shape to take its points from; a shard without one falls through to
    // a box, which then keeps its default size.
    if (_collidersType == CollidersType::Mesh && shape) {
        shard.Add<Engine::ConvexCollider>().SetPoints(shape->GetMesh().Positions);
        return;
    }
    auto& box = shard.Add<Engine::BoxCollider>();
    if (shape) {
        const Engine::Bounds bounds = shape->GetMesh().LocalBounds();
        box.SetCenter(bounds.Center);
        // Extents are half sizes: 0.5, 1, 0.25 gives a box of 1, 2, 0.5.
        box.SetSize(bounds.Extents * 2.0f);
    }
}

void Shatter::Cache() {
    _initialShardsDataCache.clear();
    for (const Object* shard : _shattered->Children()) {
        _initialShardsDataCache.emplace_back(shard->LocalPosition(), shard->LocalRotation());
    }
}

void Shatter::Reset() {
    if (!_isShattered) return;
    _intact->SetActive(true);
    _shattered->SetActive(false);
    const std::vector<Object*>& shards = _shattered->Children();
    // Stops at the shorter list, so a shard without a stored pose is left as it is.
    for (std::size_t i = 0; i < shards.size() && i < _initialShardsDataCache.size(); ++i) {
        Object& shard = *shards[i];
        shard.SetLocalPosition(_initialShardsDataCache[i].InitialLocalPosition);
        shard.SetLocalRotation(_initialShardsDataCache[i].InitialLocalRotation);
        if (auto* body = shard.Find<Engine::Rigidbody>()) body->DestroyComponent();
        Engine::Collider* collider = nullptr;
        if (_collidersType == CollidersType::Mesh) collider = shard.Find<Engine::ConvexCollider>();
        // Also needed in mesh mode, since `AddCollider` falls back to a box for shards without a
        // shape.
        if (!collider) collider = shard.Find<Engine::BoxCollider>();
        if (collider) collider->DestroyComponent();
    }
    _isShattered = false;
}

}  // namespace CodeBase
