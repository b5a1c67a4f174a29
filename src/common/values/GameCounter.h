#pragma once

#include <string>

#include "common/Basics.h"

namespace CodeBase {

ENGINE_ENUM(GameCounterState, WaitingForFirstCount = 0, FirstCountReached = 1, WaitingForMaxCount = 2,
            MaxCountReached = 3);

/// A count up to a maximum that raises `OnMax` each time the maximum is reached, and then starts over at 0.
class GameCounter {
public:
    using State = GameCounterState;

    GameCounter(int max, bool resetOnMax) : _max(max), _resetOnMax(resetOnMax) {}
    /// The id is not kept.
    GameCounter(int max, bool resetOnMax, const std::string& /*uid*/) : GameCounter(max, resetOnMax) {}

    /// A full counter that does not start over reads as full.
    int Current() const { return !_resetOnMax && _currentState == State::MaxCountReached ? _max : _current; }
    int Max() const { return _max; }
    State CurrentState() const { return _currentState; }

    void Increment();
    void Set(int value);
    void SetMax(int max);
    /// Raises nothing.
    void Reset();
    void Initialize() { Reset(); }

    std::string ToString() const;

    Engine::Event<> OnMax;

private:
    void Process();

    int _max;
    int _current = 0;
    bool _resetOnMax;
    State _currentState = State::WaitingForFirstCount;
};

}  // namespace CodeBase
