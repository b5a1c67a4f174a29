/*
 * Numbers the sounds, effects, vibrations and popup messages as separate enums. The same name has
 * a different number in each: GemPickup is 13 as a sound, 11 as an effect and 10 as a vibration,
 * so a number means nothing without its enum. Most effects take their number from their place in
 * the list, so a member inserted in the middle shifts those after it up to the next explicit
 * number.
 */
#pragma once

#include "engine/base/Enum.h"

namespace CodeBase {

/// 11 has no member.
ENGINE_ENUM(eSounds, None = 0, CoinsCollect = 1, Completed = 2, CloseWindow = 3, ButtonDefaultDown = 4,
            ButtonDefaultUp = 5, ButtonSettingsClick = 6, Step = 7, Break = 8, Reward = 9, Checkpoint = 10,
            PartsGroupPick = 12, GemPickup = 13, GlassBreak = 14, LavaEnter = 15, Slide = 16, DiamondPickup = 17,
            ShopItemUnlock = 18, UpgradeButtonClick = 19, BeepShort = 20, BeepLong = 21, CompetitionUISwipe = 22,
            CompetitionUIPopup = 23, CompetitionUISelect = 24, StepCloud = 25);

/// 17 has no member.
ENGINE_ENUM(eEffects, None = 0, CoinsBurst, Step, ConfettiDirectional, ConfettiShower, ConfettiBlast, Break, NearMiss,
            TextOMG, TextWOW, StiltsGroupPick, GemPickup, PickupNumberGround, DropDead, LavaEnter, StiltPartFire,
            StiltMatchBurn = 16, StepFrost = 18, BreakFrost, StepFire, BreakFire, StepLeaves, BreakLeaves, AcidBoiling,
            AcidEnter, GumBreak, ZiplineSparks, GumSlowDown, DiamondPickup, ShopItemUnlock, UpgradeButtonLengthClick,
            UpgradeButtonSpeedClick, UpgradeButtonIncomeClick, BreakMagic, StepMagic, BreakElectric, StepElectric,
            StiltsLengthUp, MissionViewClaim, StepFairy, BreakFairy, PlusRVPartGlow, StepCloud = 43);

// The events, as opposed to the presets in eVibrationsTypes; the two number their members
// independently, so 4 is CoinArrived here and Failure there.
ENGINE_ENUM(eVibrations, None = 0, ButtonDefaultUp = 1, CompletedWindowOpen = 2, LevelFailed = 3, CoinArrived = 4,
            DoReward = 5, DropDead = 6, DropDeadCollision = 7, Step = 8, StiltBeak = 9, GemPickup = 10, GlassBreak = 11,
            FinishEnter = 12, ZiplineSliding = 13, DiamondPickup = 14, ShopItemUnlock = 15, UpgradeButtonClick = 16,
            CompetitionUISelect = 17, CompetitionUIPopup = 18);

/// The haptic presets a vibration event plays.
ENGINE_ENUM(eVibrationsTypes, None = 0, Selection = 1, Success = 2, Warning = 3, Failure = 4, LightImpact = 5,
            MediumImpact = 6, HeavyImpact = 7, RigidImpact = 8, SoftImpact = 9);

// Earned and EarnedMultiplier are separate messages, at 1 and 4.
ENGINE_ENUM(ePopupMessages, None = 0, Earned = 1, Hit = 2, NearMiss = 3, EarnedMultiplier = 4, TutorialPraise = 5);

}  // namespace CodeBase
