#pragma once

#include "engine/base/Enum.h"

namespace CodeBase {

/// Bit values: a level has one of them, which the game compares with one at a time.
ENGINE_ENUM(eLevelTypes, None = 0, Normal = 1, Bonus = 2, Boss = 4, Secret = 8, Hard = 16, Competition = 32);

ENGINE_ENUM(eBiome, Town = 0, Construction = 1, Docks = 2, Office = 3, Balloons = 4, Airport = 5, Other = 6,
            ChinaTown = 7, Factory = 8, MilitaryBase = 9, Farm = 10, Beach = 11);

ENGINE_ENUM(eLevelStatus, None = 0, Started = 1, CompletedWin = 2, Failed = 3, CompletedNoWin = 4);

}  // namespace CodeBase
