#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/System.h"

namespace Engine {

class Collider;
class PhysicsWorld;
class World;

/// Two layers whose colliders pass through each other and never report each other.
struct LayerPair {
    int A = 0;
    int B = 0;
};

template <>
struct Codec<LayerPair> {
    static void Read(const JsonReader& source, LayerPair& pair);
};

/// The asset "Physics", if there is one.
struct PhysicsSettings {
    static constexpr std::string_view Suffixes[] = {".settings.json"};
    static void Describe(Fields<PhysicsSettings>& fields);

    Vec3 Gravity{0, -9.81f, 0};
    std::vector<LayerPair> IgnoredPairs;  ///< Every other pair of layers meets.
};

/// What a query sees: the layers of the objects that carry colliders, and triggers or not.
struct QueryFilter {
    LayerMask Layers = LayerMask::Everything();
    bool HitsTriggers = false;
};

struct RaycastHit {
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;  ///< Along the ray or the cast, from its start.
    Collider* HitCollider = nullptr;
};

/// The physics world: steps of 1/120 s in the frame's physics phase, contacts delivered after each, and queries.
/// Queries see colliders as their transforms are now, also those moved this frame. A ray or a cast ignores the
/// colliders that it starts inside.
class Physics final : public System {
public:
    /// An unlimited query reaches this far.
    static constexpr float Reach = 1000;

    explicit Physics(World& world);
    ~Physics() override;

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    bool LayersMeet(int a, int b) const;
    void SetLayersMeet(int a, int b, bool meet);

    std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = Infinity, QueryFilter filter = {});
    /// Nearest first.
    std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance = Infinity, QueryFilter filter = {});
    std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = Infinity,
                                         QueryFilter filter = {});
    std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = Infinity,
                                          QueryFilter filter = {});
    std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfExtents, Quat orientation, Vec3 direction,
                                      float maxDistance = Infinity, QueryFilter filter = {});
    std::vector<RaycastHit> BoxCastAll(Vec3 center, Vec3 halfExtents, Quat orientation, Vec3 direction,
                                       float maxDistance = Infinity, QueryFilter filter = {});
    /// The colliders that the sphere or box overlaps, touching included, in a fixed order.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation = {}, QueryFilter filter = {});

    /// Brings the world up to date with the transforms, shapes and bodies; queries and steps do it themselves.
    void Synchronize();

    // For the physics components.
    PhysicsWorld& Internals() { return *_world; }

private:
    void Step();

    std::unique_ptr<PhysicsWorld> _world;
};

/// Adds the physics system and components.
void RegisterPhysicsComponents(World& world);

}  // namespace Engine
