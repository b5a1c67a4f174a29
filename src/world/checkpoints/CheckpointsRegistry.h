#pragma once

#include <vector>

#include "common/Basics.h"

namespace CodeBase {

class Checkpoint;

/// The level's checkpoints in course order, as they stood under the parent tagged "CheckpointsParent" when it was
/// created: active ones only, depth first, parents before children. The list never changes afterwards.
class CheckpointsRegistry final : public Component {
public:
    const std::vector<Ref<Checkpoint>>& Checkpoints() const { return _checkpoints; }
    int Count() const { return static_cast<int>(_checkpoints.size()); }

    /// The first with that number; null when none has it.
    Checkpoint* Get(int id) const;
    /// By list position `number - 1`, clamped into the list; the registry must not be empty.
    Checkpoint& GetSafe(int number) const;
    /// Null for an empty registry.
    Checkpoint* GetClosestCheckpoint(Vec3 point) const;
    /// -1 when absent.
    int GetCheckpointIndex(const Checkpoint& checkpoint) const;
    void ResetAll();

private:
    void WhenCreated() override;

    std::vector<Ref<Checkpoint>> _checkpoints;
};

}  // namespace CodeBase
