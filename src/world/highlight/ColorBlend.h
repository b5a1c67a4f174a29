#pragma once

#include "common/Basics.h"

namespace CodeBase {

/// Clamped, and exactly `to` at the end, so that a colour animation lands on its goal.
inline Color BlendColor(Color from, Color to, float t) { return t >= 1 ? to : Engine::Lerp(from, to, t); }

}  // namespace CodeBase
