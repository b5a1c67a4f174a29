/*
 * Numbers the upgrades; without a None, 0 means Length.
 */
#pragma once

#include "engine/base/Enum.h"

namespace CodeBase {

ENGINE_ENUM(eUpgrades, Length = 0, Speed = 1, Income = 2, SprintModeLength = 3, SprintModeSpeed = 4);

}  // namespace CodeBase
