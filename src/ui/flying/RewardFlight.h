#pragma once

#include <functional>

namespace CodeBase {

/// The sharing out of one reward among its icons. The shares always add up to the reward: the remainder goes to
/// whichever icon arrives last, and settling pays at once whatever has not arrived.
class RewardFlight {
public:
    using ShareCallback = std::function<void(int)>;

    /// `limit` is the most icons; below 1 it counts as 1.
    RewardFlight(int overallReward, int limit, ShareCallback onItemArrived);

    int IconCount() const { return _iconCount; }
    bool HasEnded() const { return _arrived >= _iconCount; }
    int Paid() const { return _paid; }
    bool WasSettled() const { return _wasSettled; }

    /// One icon has arrived; nothing once all have, or after settling.
    void Arrive();
    /// Pays all that is left in one share; false when nothing was.
    bool Settle();

private:
    void Pay(int amount);

    int _overallReward;
    int _iconCount;
    int _share;
    int _arrived = 0;
    int _paid = 0;
    bool _wasSettled = false;
    ShareCallback _onItemArrived;
};

}  // namespace CodeBase
