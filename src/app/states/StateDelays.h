#pragma once

#include <functional>

#include "engine/tween/Tweener.h"

/// A state's delays: delayed calls on real time whose id is the state, so that killing them on exit means that no
/// delayed step of a left state runs.
namespace CodeBase::StateDelays {

inline void After(const Engine::Tracked& state, float seconds, std::function<void()> action) {
    Engine::Tweener(state).DelayedCall(seconds, std::move(action)).SetUnscaled().SetId(state);
}

/// Without completing them.
inline void Kill(const Engine::Tracked& state) { Engine::Tweener::Kill(state); }

}  // namespace CodeBase::StateDelays
