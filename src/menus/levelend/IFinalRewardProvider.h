#pragma once

#include "common/Currency.h"

namespace CodeBase {

/// What a level-end window pays in a currency at the multiplier it would pay now. Asked every frame by the texts
/// that show it: cheap, and free of side effects.
class IFinalRewardProvider {
public:
    virtual ~IFinalRewardProvider() = default;
    virtual int GetFinalReward(eCurrency currency) const = 0;
};

}  // namespace CodeBase
