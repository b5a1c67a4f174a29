#pragma once

#include "engine/base/Enum.h"

namespace CodeBase {

/// 1 and 14 are not used.
ENGINE_ENUM(eRemoteValueID, None = 0, PlusLengthFirstLevel = 2, PlusLengthShowEveryXLevels = 3, IntSessionsGrace = 4,
            IntGraceTime = 5, IntGraceLevel = 6, CooldownBetweenInts = 7, CooldownAfterRVs = 8, ShowIntIfFail = 9,
            IntInStage = 10, PlusLengthPopupEnabled = 11, RateUsScreenPopFirstAfterLevelX = 12,
            RateUsScreenPopEveryYLevels = 13);

}  // namespace CodeBase
