/*
 * Numbers the UI windows, with 0 kept for none.
 */
#pragma once

#include "engine/base/Enum.h"

namespace CodeBase {

// 18, 20 and 21 have no member, so counting from 0 to 24 meets numbers without a window.
ENGINE_ENUM(eUIWindows, None = 0, HUD = 1, Completed = 2, Failed = 3, Settings = 4, MainMenu = 5, Debug = 6,
            UpgradeButtonTutorial = 7, LevelsProgression = 8, ShopSkins = 9, SkinUnlocked = 10, SprintModeMainMenu = 11,
            SprintModeHUD = 12, SprintModeCompletedMenu = 13, Competition = 14, DailyRewards = 15, RVPlusLength = 16,
            LoadingMenu = 17, NoAdsBannerWindow = 19, Missions = 22, RateUs = 23, Level1Tutorial = 24);

}  // namespace CodeBase
