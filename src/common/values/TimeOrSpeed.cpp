/*
 * Compares values within a tolerance and hashes them by exact value.
 */
#include "common/values/TimeOrSpeed.h"

#include <cmath>
#include <functional>
#include <limits>

namespace CodeBase {

bool operator==(const TimeOrSpeed& a, const TimeOrSpeed& b) {
    if (a._type != b._type) return false;
    // Relative to the larger magnitude, about 0.0001 at 100. The tiny floor lets 0 equal 0 under
    // the strict comparison.
    const float tolerance = std::max(0.000001f * std::max(std::abs(a._value), std::abs(b._value)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::abs(b._value - a._value) < tolerance;
}

std::size_t TimeOrSpeed::GetHashCode() const {
    // Agrees with Equals, not with the tolerant ==.
    return std::hash<int>()(static_cast<int>(_type)) * 31 ^ std::hash<float>()(_value);
}

}  // namespace CodeBase
