/*
 * Compares the children each frame with the count taken at creation, and destroys the whole set
 * once they differ or one is pending destruction.
 */
#include "world/pickups/MultiplePickupNumbers.h"

#include <algorithm>

namespace CodeBase {

void MultiplePickupNumbers::AfterFrame() {
    if (Self().IsPendingDestruction()) return;
    const auto& children = Self().Children();
    // A child added after creation also changes the count, and so destroys the set.
    const bool isChanged = children.size() != _childCount || std::ranges::any_of(children, [](const Object* child) {
                               return child->IsPendingDestruction();
                           });
    if (isChanged) Self().Destroy();
}

}  // namespace CodeBase
