#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

struct TweenState;

/// Every tween of a world, advanced once a frame in the order in which they were made.
class TweenList {
public:
    TweenList();
    ~TweenList();

    void Add(std::shared_ptr<TweenState> tween);
    /// Advances each tween by the current clock's scaled or unscaled delta, and drops those that ended, whose owner
    /// or target is gone, or that a suspension holds still (those only wait).
    void Advance();
    void KillAll();

    std::size_t Count() const { return _tweens.size(); }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace Engine
