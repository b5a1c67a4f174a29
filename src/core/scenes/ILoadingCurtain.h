#pragma once

#include <concepts>
#include <functional>

namespace CodeBase {

/// The full-screen cover shown while levels are swapped. Every call first stops the fade that is running, whose
/// callback then never runs.
class ILoadingCurtain {
public:
    using Callback = std::function<void()>;

    virtual ~ILoadingCurtain() = default;

    /// At once, or by a fade with no callback.
    virtual void Show(bool now) = 0;
    /// Fades in, then calls `callback`.
    virtual void Show(Callback callback) = 0;
    virtual void Hide(bool now) = 0;
    virtual void Hide(Callback callback) = 0;

    // A lambda without captures would otherwise turn into a pointer, and so into `now`.
    template <std::invocable F>
    void Show(F callback) {
        Show(Callback(std::move(callback)));
    }
    template <std::invocable F>
    void Hide(F callback) {
        Hide(Callback(std::move(callback)));
    }
};

}  // namespace CodeBase
