#pragma once

#include "engine/assets/Codecs.h"
#include "engine/base/Enum.h"

namespace CodeBase {

ENGINE_ENUM(eCurrency, None = -1, Gold = 0, Gems = 1, Diamonds = 2, Stars = 3);

/// An amount of one currency, as the reward tables hold it.
struct CurrencyRewardPair {
    static void Describe(Engine::Fields<CurrencyRewardPair>& fields) {
        fields("Currency", &CurrencyRewardPair::Currency)("Reward", &CurrencyRewardPair::Reward);
    }

    bool operator==(const CurrencyRewardPair&) const = default;

    eCurrency Currency = eCurrency::None;
    int Reward = 0;
};

}  // namespace CodeBase
