#pragma once

#include "engine/base/Enum.h"

namespace CodeBase {

/// The six directions along the axes and the four horizontal diagonals.
ENGINE_ENUM(eDirections, None = 0, Left = 1, Forward = 2, Right = 3, Back = 4, Up = 5, Down = 6, LeftBack = 7,
            LeftForward = 8, RightForward = 9, RightBack = 10);

}  // namespace CodeBase
