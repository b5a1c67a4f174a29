#pragma once

#include "engine/base/Error.h"
#include "engine/routines/Task.h"

namespace CodeBase::AsyncExtensions {

/// Keeps a routine waiting while the task runs: `co_await WaitForCompletion(load);`. Throws for an empty task.
template <class T>
Engine::Wait WaitForCompletion(const Engine::Task<T>& task) {
    if (task.IsEmpty()) throw Engine::Error("WaitForCompletion needs a task");
    return Engine::Until([task] { return !task.IsRunning(); });
}

}  // namespace CodeBase::AsyncExtensions
