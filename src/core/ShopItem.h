#pragma once

#include "engine/base/Enum.h"

namespace CodeBase {

// The number does not tell the kind of item. Names beginning with Stilts lie between 102 and 119,
// but LockedDummy at 103 and Fairy at 118 sit among them. Nothing is numbered from 15 to 100.
ENGINE_ENUM(eShopItem, None = 0, Bob = 1, Karen = 2, Boxer = 3, Cowboy = 4, Police = 5, Prisoner = 6, Robber = 7,
            Waiter = 8, Builder = 9, Sofia = 10, Survivor = 11, Streamer = 12, Wizard = 13, Demoness = 14,
            DefaultStilts = 101, StiltsBlue = 102, LockedDummy = 103, StiltsBlack = 104, StiltsMatch = 105,
            StiltsRope = 106, StiltsIce = 107, StiltsFire = 108, StiltsBamboo = 109, StiltsPencil = 110,
            StiltsBone = 111, StiltsLolipop = 112, StiltsPlunger = 113, StiltsDalmatian = 114, StiltsWand = 115,
            StiltsTrafficLight = 116, StiltsDemonTrident = 117, Fairy = 118, StiltsFairy = 119, Giraffe = 120,
            Astronaut = 121);

}  // namespace CodeBase
