#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Task.h"

namespace Engine {

/// Keeps every routine of a world, and resumes them in the order in which they started.
class Routines {
public:
    void Add(std::shared_ptr<RoutineState> routine) { _routines.push_back(std::move(routine)); }
    void Advance();

    void StopOwnedBy(const Tracked& owner);
    /// Stops the routines that wait on time and whose owner sits on `object` or below it.
    void StopTimedBelow(const Object& object);
    /// Stops the routines whose owner sits on `object` or below it.
    void StopBelow(const Object& object);
    /// Also logs the failures that nobody took.
    void StopAll();

    std::size_t Count() const { return _routines.size(); }

private:
    template <class Predicate>
    void StopIf(Predicate predicate);
    static bool IsDue(RoutineState& routine);
    void Sweep();

    std::vector<std::shared_ptr<RoutineState>> _routines;
    bool _isAdvancing = false;
};

}  // namespace Engine
