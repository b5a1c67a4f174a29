#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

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

    /// Only tweens of their own count here, not the steps of a sequence.
    void KillWithId(Handle id);
    bool HasActiveWithId(Handle id) const;
    /// Steps of a sequence too; the sequence goes on without them.
    void KillOn(Handle target);

    std::size_t Count() const { return _tweens.size(); }

private:
    template <class Visit>
    void ForEach(const Visit& visit);

    std::vector<std::shared_ptr<TweenState>> _tweens;
    bool _isAdvancing = false;
};

}  // namespace Engine
