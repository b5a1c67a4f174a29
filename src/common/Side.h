#pragma once

#include "engine/base/Enum.h"

namespace CodeBase {

/// A foot, both or neither.
ENGINE_ENUM(eSide, None = 0, Left = 1, Right = 2, Both = 3);

namespace eSideExtensions {
/// The other foot; None and Both stay as they are.
constexpr eSide Invert(eSide side) {
    return side == eSide::Left ? eSide::Right : side == eSide::Right ? eSide::Left : side;
}
}  // namespace eSideExtensions

}  // namespace CodeBase
