/*
 * Increment, Set and SetMax each store a number and then let Process derive the state and raise
 * OnMax; Reset goes around Process.
 */
#include "common/values/GameCounter.h"

namespace CodeBase {

void GameCounter::Increment() {
    _current = Engine::SaturatingAdd(_current, 1);
    Process();
}

void GameCounter::Set(int value) {
    _current = value;
    Process();
}

void GameCounter::SetMax(int max) {
    _max = max;
    Process();
}

void GameCounter::Reset() {
    _current = 0;
    _currentState = State::WaitingForFirstCount;
}

void GameCounter::Process() {
    // Widened so that adding 1 to a count at the int limit cannot overflow.
    if (static_cast<long long>(_max) == static_cast<long long>(_current) + 1) {
        _currentState = State::WaitingForMaxCount;
    } else if (_max == _current) {
        // Count and state are settled before OnMax runs, so a handler sees them already updated.
        // With a maximum of 3, the third Increment leaves _current at 0.
        _current = 0;
        _currentState = _resetOnMax ? State::WaitingForFirstCount : State::MaxCountReached;
        OnMax();
    } else if (_current == 0) {
        _currentState = State::WaitingForFirstCount;
    } else {
        _currentState = State::FirstCountReached;
    }
}

std::string GameCounter::ToString() const {
    return fmt::format("current = {}, max = {}, state = {}, resetOnMax = {}", _current, _max,
                       Engine::NameOf(_currentState), _resetOnMax ? "True" : "False");
}

}  // namespace CodeBase
