#pragma once

#include "common/Basics.h"

namespace Engine {
class Spline;
}

/// Debug drawing. It shows only while a level is being built, so in the game every form draws nothing. Times are
/// seconds.
namespace CodeBase::DrawExtensions {

inline constexpr Color DefaultColor{1, 0.5f, 0, 1};

inline void DrawSpline(const Engine::Spline&, float /*time*/) {}
inline void DrawPoint(Vec3 /*position*/, float /*scale*/, Color /*color*/, float /*time*/) {}
inline void DrawCircle(Vec3 /*center*/, float /*radius*/, Color /*color*/, float /*time*/) {}
inline void DrawBounds(const Engine::Bounds&, Color /*color*/, float /*time*/) {}
inline void DrawCube(Vec3 /*center*/, Vec3 /*size*/, Color /*color*/, float /*time*/) {}
inline void DrawRect(const Engine::Rect&, Color /*color*/, float /*time*/) {}
inline void DrawRect(Vec3 /*center*/, Vec2 /*size*/, Color /*color*/, float /*time*/) {}
inline void DrawSegment(Vec3 /*from*/, Vec3 /*to*/, Color /*color*/, float /*time*/) {}

}  // namespace CodeBase::DrawExtensions
