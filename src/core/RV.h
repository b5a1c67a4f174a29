#pragma once

#include "engine/base/Enum.h"

namespace CodeBase {

/// The rewarded-video placements.
ENGINE_ENUM(eRV, None = 0, UpgradeButtonLength = 1, UpgradeButtonSpeed = 2, UpgradeButtonIncome = 3,
            CompletedMenuMultiplierButton = 4, FailedMenuMultiplierButton = 5, UnlockSkinNowButton = 6,
            ShopRVSkinButton = 7, ShopAddMoneyButton = 8, PlusLengthButton = 9);

}  // namespace CodeBase
