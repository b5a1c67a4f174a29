/*
 * Numbers the kinds of mission, with 0 kept for none.
 */
#pragma once

#include "engine/base/Enum.h"

namespace CodeBase {

ENGINE_ENUM(eMissions, None = 0, CollectDiamonds = 1, CompleteLevels = 2, MakeSteps = 3, CollectGems = 4);

}  // namespace CodeBase
