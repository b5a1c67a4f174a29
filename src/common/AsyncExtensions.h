#pragma once

#include <utility>

#include "engine/base/Error.h"
#include "engine/routines/Task.h"

namespace CodeBase {

/// Keeps a routine waiting while a task runs: `co_await WaitForTaskCompletion(load);`.
template <class T>
struct [[nodiscard]] WaitForTaskCompletion : Engine::Wait {
    /// Throws for an empty task.
    explicit WaitForTaskCompletion(Engine::Task<T> task) : _task(std::move(task)) {
        if (_task.IsEmpty()) throw Engine::Error("WaitForTaskCompletion needs a task");
        Condition = [task = _task] { return !task.IsRunning(); };
    }

    bool KeepWaiting() const { return _task.IsRunning(); }

    Engine::Task<T> _task;
};

namespace AsyncExtensions {

template <class T>
WaitForTaskCompletion<T> WaitForCompletion(const Engine::Task<T>& task) {
    return WaitForTaskCompletion<T>(task);
}

}  // namespace AsyncExtensions
}  // namespace CodeBase
