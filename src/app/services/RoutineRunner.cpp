/*
 * Waits out a delay in a coroutine that holds its own action, then calls it unless empty.
 */
#include "app/services/RoutineRunner.h"

namespace CodeBase {

Engine::Task<> RoutineRunner::DoAfter(float delay, std::function<void()> action) {
    return DoAfterCor(delay, std::move(action));
}

Engine::Task<> RoutineRunner::DoAfterCor(float delay, std::function<void()> action) {
    co_await Engine::Seconds(delay);
    if (action) action();
}

}  // namespace CodeBase
