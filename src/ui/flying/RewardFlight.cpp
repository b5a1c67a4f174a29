/*
 * Counts arrivals for one reward and pays in whole units, updating its counters before the
 * callback runs so that a nested call sees the new state.
 */
#include "ui/flying/RewardFlight.h"

#include <algorithm>

namespace CodeBase {

RewardFlight::RewardFlight(int overallReward, int limit, ShareCallback onItemArrived)
    : _overallReward(std::max(overallReward, 0)),
      _iconCount(std::min(_overallReward, std::max(limit, 1))),
      _share(_iconCount > 0 ? _overallReward / _iconCount : 0),
      _onItemArrived(std::move(onItemArrived)) {}

void RewardFlight::Arrive() {
    if (HasEnded()) return;
    ++_arrived;
    // 10 over 3 icons pays 3, 3, then 10 - 6 = 4.
    Pay(HasEnded() ? _overallReward - _paid : _share);
}

bool RewardFlight::Settle() {
    if (HasEnded()) return false;
    _arrived = _iconCount;
    _wasSettled = true;
    Pay(_overallReward - _paid);
    return true;
}

void RewardFlight::Pay(int amount) {
    _paid += amount;
    if (_onItemArrived) _onItemArrived(amount);
}

}  // namespace CodeBase
