#pragma once

#include <functional>

namespace CodeBase {

/// Asks the player for a rating when the rules say it is due.
class IRateUsOpener {
public:
    virtual ~IRateUsOpener() = default;

    /// False when the window is not due, and then `onFinished` is not called; otherwise the window opens after its
    /// delay and `onFinished` runs when it closes.
    virtual bool TryOpen(std::function<void()> onFinished) = 0;
};

}  // namespace CodeBase
