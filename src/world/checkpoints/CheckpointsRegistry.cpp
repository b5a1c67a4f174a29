/*
 * Collects the checkpoints found below its own object once, on creation, and answers lookups from
 * that list. Lookups come in two kinds: by the checkpoint's own number, or by its place in the
 * list. Entries are refs that may have gone empty since, so the loops test each one before using
 * it.
 */
#include "world/checkpoints/CheckpointsRegistry.h"

#include <algorithm>
#include <limits>

#include "world/checkpoints/Checkpoint.h"

namespace CodeBase {

void CheckpointsRegistry::WhenCreated() {
    for (Checkpoint* checkpoint : Self().FindAllInChildren<Checkpoint>()) _checkpoints.emplace_back(checkpoint);
}

Checkpoint* CheckpointsRegistry::Get(int id) const {
    for (const Ref<Checkpoint>& checkpoint : _checkpoints)
        if (checkpoint && checkpoint->NumberID() == id) return checkpoint.Get();
    return nullptr;
}

Checkpoint& CheckpointsRegistry::GetSafe(int number) const {
    // Place in the list counts from 1 here, whatever NumberID says: with 5 checkpoints, 1 gives
    // index 0, while 0 also gives 0 and 9 gives 4.
    const int index = std::clamp(number - 1, 0, Count() - 1);
    return *_checkpoints.at(static_cast<std::size_t>(index));
}

Checkpoint* CheckpointsRegistry::GetClosestCheckpoint(Vec3 point) const {
    Checkpoint* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<Checkpoint>& checkpoint : _checkpoints) {
        if (!checkpoint) continue;
        const float distance = glm::distance(checkpoint->Self().Position(), point);
        // Strictly less, so of two equally near checkpoints the earlier one in the list wins.
        if (distance < best) {
            best = distance;
            closest = checkpoint.Get();
        }
    }
    return closest;
}

int CheckpointsRegistry::GetCheckpointIndex(const Checkpoint& checkpoint) const {
    for (std::size_t i = 0; i < _checkpoints.size(); ++i)
        if (_checkpoints[i].Get() == &checkpoint) return static_cast<int>(i);
    return -1;
}

void CheckpointsRegistry::ResetAll() {
    for (const Ref<Checkpoint>& checkpoint : _checkpoints)
        if (checkpoint) checkpoint->Deactivate(true);
}

}  // namespace CodeBase
