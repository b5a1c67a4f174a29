#pragma once

#include <vector>

#include "character/collisions/LevelContacts.h"
#include "common/Basics.h"
#include "engine/base/Enum.h"

namespace CodeBase {

/// Where a shard sits in its whole object, to put it back.
struct ShardInitialData {
    ShardInitialData(Vec3 initialLocalPosition, Quat initialLocalRotation)
        : InitialLocalPosition(initialLocalPosition), InitialLocalRotation(initialLocalRotation) {}

    Vec3 InitialLocalPosition;
    Quat InitialLocalRotation;
};

/// What each shard gets when it breaks loose: a box, or a convex hull of its mesh.
ENGINE_ENUM(ShatterCollidersType, Box = 0, Mesh = 1);

/// A breakable object: it swaps its intact model for its shards, which become loose physical bodies, once.
class Shatter final : public Component, public IShatterable {
public:
    using CollidersType = ShatterCollidersType;

    static void Describe(Fields<Shatter>& fields);

    bool IsShattered() const override { return _isShattered; }
    void Break(Vec3 hitPoint) override;
    /// Remembers where every shard sits, for `Reset`.
    void Cache();
    /// Makes it whole again; valid only after `Cache` ran on the same shards.
    void Reset();

private:
    void AddCollider(Object& shard) const;

    Ref<Object> _intact;
    Ref<Object> _shattered;  ///< Hidden while whole; its direct children are the shards.
    CollidersType _collidersType = CollidersType::Box;
    float _explosionForce = 0;  ///< 0 or less lets the shards just fall.
    std::vector<ShardInitialData> _initialShardsDataCache;
    bool _isShattered = false;
};

}  // namespace CodeBase
