#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/Basics.h"

namespace CodeBase {

/// Turns the reports that an object is still inside a volume into one detection and one loss per object. Its
/// owner feeds it: `OnStay` from its trigger-stay notification, `PhysicsTick` once a physics step. Objects are told
/// apart by identity; one destroyed while held is dropped without a loss, as there is nothing left to hand over.
template <class T>
    requires std::is_base_of_v<Engine::Tracked, T>
class TriggerStayDetector {
public:
    /// `delay`: seconds of unscaled time without a report after which the object counts as gone.
    TriggerStayDetector(float delay, bool ignoreLost, bool triggerObjectsAsLost)
        : _delay(delay), _triggerObjectsAsLost(triggerObjectsAsLost), _ignoreLost(ignoreLost) {}

    Event<T&> OnDetected;
    Event<T&> OnLost;

    void OnStay(T& obj) {
        if (_ignoreLost && std::ranges::find(_lost, &obj) != _lost.end()) return;
        const Ref<T> previous = std::exchange(_obj, Ref<T>(obj));
        _time = Engine::Time().UnscaledTime();
        if (previous == &obj) return;
        if (previous && _triggerObjectsAsLost) Lost(*previous);
        OnDetected(obj);
    }

    void PhysicsTick() {
        if (Engine::Time().UnscaledTime() - _time >= _delay && _obj) Lost(*std::exchange(_obj, nullptr));
    }

private:
    void Lost(T& obj) {
        if (_ignoreLost && std::ranges::find(_lost, &obj) == _lost.end()) _lost.push_back(&obj);
        OnLost(obj);
    }

    float _delay;
    bool _triggerObjectsAsLost;
    bool _ignoreLost;
    float _time = 0;
    Ref<T> _obj;
    /// Kept only when lost objects are ignored, for comparison alone: never followed, never emptied.
    std::vector<const T*> _lost;
};

}  // namespace CodeBase
