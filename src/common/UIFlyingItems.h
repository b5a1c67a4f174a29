#pragma once

#include "engine/base/Enum.h"

namespace CodeBase {

/// The kinds of flying reward icons. `GemPicked` and `DiamondPicked` are pickups of the level, with no currency.
ENGINE_ENUM(eUIFlyingItems, None = 0, GemsRewardFly = 1, GemPicked = 2, DiamondPicked = 3, DiamondsRewardFly = 4,
            GoldRewardFly = 5, StarFly = 6);

}  // namespace CodeBase
