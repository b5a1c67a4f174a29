#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/progress/ReactiveProperty.h"

namespace CodeBase {

/// Balances and counters saturate rather than wrap.
inline int SaturatingAdd(int value, int amount) {
    const std::int64_t sum = std::int64_t{value} + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// For a number read from a save that is later used as a level or an index: raised to `least`, silently.
inline void AtLeast(ReactiveInt& holder, int least) {
    if (holder.Value() < least) holder.SetSilent(least);
}

}  // namespace CodeBase
