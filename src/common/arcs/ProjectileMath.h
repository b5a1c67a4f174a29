#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/Basics.h"

/// A point launched with a speed at an elevation under constant gravity, a positive number. Angles are degrees.
/// In 2D x runs along the ground and y up; in 3D the ground distance lies in the x-z plane. Forms with `from`
/// and `to` measure the target from `from`; every such form has a 3D twin. A false result leaves zeros.
namespace CodeBase::ProjectileMath {

/// The margin of the reachability tests.
inline constexpr float Epsilon = 0.01f;

/// Which of the two angles that reach a target at one speed: the steeper or the flatter.
ENGINE_ENUM(AngleType, High = 0, Low = 1);
ENGINE_ENUM(TrajectoryType, Angle = 0, Speed = 1, Height = 2);

using CalculatePoint2DFunc = std::function<bool(float t, Vec2& point)>;
using CalculatePoint3DFunc = std::function<bool(float t, Vec3& point)>;

/// False when the target lies on, above or barely below the line of fire.
bool InitialSpeed2D(Vec2 to, float angle, float gravity, float& initialSpeed);
bool InitialSpeed2D(float maxHeight, float initialAngle, float gravity, float& initialSpeed);
/// `angle0` is the steeper; false when the target is out of reach.
bool InitialAngle2D(Vec2 to, float speed, float gravity, float& angle0, float& angle1);
bool InitialAngle2D(float targetX, float maxHeight, float timeSinceStartToTarget, float gravity, float& angle);
float TimeFromStartToMaxHeight(float initialSpeed, float angle, float gravity);
float TimeFromStartToTarget(float targetX, float initialSpeed, float angle, float gravity);
/// The time of reaching `targetY` on the way down; none above the apex.
std::optional<float> TimeFromStartToTarget(float targetY, float maxHeight, float gravity);
Vec2 VelocityAtTime(float initialSpeed, float timeSinceStart, float angle, float gravity);
Vec2 TrajectoryPoint2D(float initialSpeed, float timeSinceStart, float angle, float gravity);
/// No reachability test.
Vec2 CalculateTrajectoryPoint(Vec2 from, float initialSpeed, float timeSinceStart, float angle, float gravity);

bool InitialSpeedByAngle(Vec2 from, Vec2 to, float angle, float gravity, float& initialSpeed);
bool InitialSpeedByAngle(Vec3 from, Vec3 to, float angle, float gravity, float& initialSpeed);
bool TimeFromStartToTargetByAngle(Vec2 from, Vec2 to, float angle, float gravity, float& time);
bool TimeFromStartToTargetByAngle(Vec3 from, Vec3 to, float angle, float gravity, float& time);
bool TimeFromStartToTargetBySpeed(Vec2 from, Vec2 to, float initialSpeed, AngleType angleTypeType, float gravity,
                                  float& time);
bool TimeFromStartToTargetBySpeed(Vec3 from, Vec3 to, float initialSpeed, AngleType angleTypeType, float gravity,
                                  float& time);
/// Reads only the heights.
bool TimeFromStartToTargetByHeight(Vec2 from, Vec2 to, float maxHeight, float gravity, float& time);
bool TimeFromStartToTargetByHeight(Vec3 from, Vec3 to, float maxHeight, float gravity, float& time);

bool InitialVelocityByAngle(Vec2 from, Vec2 to, float angle, float gravity, Vec2& initialVelocity);
bool InitialVelocityByAngle(Vec3 from, Vec3 to, float angle, float gravity, Vec3& initialVelocity);
bool InitialVelocityBySpeed(Vec2 from, Vec2 to, float speed, AngleType angleTypeType, float gravity,
                            Vec2& initialVelocity);
bool InitialVelocityBySpeed(Vec3 from, Vec3 to, float speed, AngleType angleTypeType, float gravity,
                            Vec3& initialVelocity);
/// Through an apex `maxHeight` above the launch point.
bool InitialVelocityByHeight(Vec2 from, Vec2 to, float maxHeight, float gravity, Vec2& initialVelocity);
bool InitialVelocityByHeight(Vec3 from, Vec3 to, float maxHeight, float gravity, Vec3& initialVelocity);

bool CalculateTrajectoryPointByAngle(Vec2 from, Vec2 to, float timeSinceStart, float angle, float gravity, Vec2& point);
bool CalculateTrajectoryPointByAngle(Vec3 from, Vec3 to, float timeSinceStart, float angle, float gravity, Vec3& point);
bool CalculateTrajectoryPointBySpeed(Vec2 from, Vec2 to, float timeSinceStart, float initialSpeed,
                                     AngleType angleTypeType, float gravity, Vec2& point);
bool CalculateTrajectoryPointBySpeed(Vec3 from, Vec3 to, float timeSinceStart, float initialSpeed,
                                     AngleType angleTypeType, float gravity, Vec3& point);
bool CalculateTrajectoryPointByHeight(Vec2 from, Vec2 to, float timeSinceStart, float maxHeight, float gravity,
                                      Vec2& point);
bool CalculateTrajectoryPointByHeight(Vec3 from, Vec3 to, float timeSinceStart, float maxHeight, float gravity,
                                      Vec3& point);

/// The number of points that `DrawPath` sets: one every `step` seconds and one at `time`.
int PathPointCount(float step, float time);

/// Draws the trajectory into a line in world space, the last point exactly at `time`. `Line` is a polyline
/// component with `Points` and `UsesWorldSpace`.
template <class Line>
void DrawPath(Line& line, float step, float time, const CalculatePoint3DFunc& calculatePoint) {
    line.UsesWorldSpace = true;
    const int n = PathPointCount(step, time) - 1;
    line.Points.assign(static_cast<std::size_t>(n + 1), Vec3(0));
    Vec3 point(0);
    for (int i = 0; i <= n; ++i) {
        if (calculatePoint(static_cast<float>(i) * step, point)) line.Points[static_cast<std::size_t>(i)] = point;
    }
    if (calculatePoint(time, point)) line.Points[static_cast<std::size_t>(n)] = point;
}

template <class Line>
void DrawPath(Line& line, float step, float time, const CalculatePoint2DFunc& calculatePoint) {
    DrawPath(line, step, time, CalculatePoint3DFunc([&calculatePoint](float t, Vec3& point) {
                 Vec2 flat(0);
                 if (!calculatePoint(t, flat)) return false;
                 point = Vec3(flat, 0);
                 return true;
             }));
}

template <class Line, class V>
void DrawPathUsingAngle(Line& line, float step, V from, V to, float angle, float gravity) {
    float time = 0;
    if (!TimeFromStartToTargetByAngle(from, to, angle, gravity, time)) return;
    DrawPath(line, step, time, std::function<bool(float, V&)>([=](float t, V& point) {
                 return CalculateTrajectoryPointByAngle(from, to, t, angle, gravity, point);
             }));
}

template <class Line, class V>
void DrawPathUsingSpeed(Line& line, float step, V from, V to, float initialSpeed, AngleType angleTypeType,
                        float gravity) {
    float time = 0;
    if (!TimeFromStartToTargetBySpeed(from, to, initialSpeed, angleTypeType, gravity, time)) return;
    DrawPath(line, step, time, std::function<bool(float, V&)>([=](float t, V& point) {
                 return CalculateTrajectoryPointBySpeed(from, to, t, initialSpeed, angleTypeType, gravity, point);
             }));
}

template <class Line, class V>
void DrawPathUsingHeight(Line& line, float step, V from, V to, float maxHeight, float gravity) {
    const float dy = to.y - from.y;
    if (maxHeight < dy) return;
    const std::optional<float> time = TimeFromStartToTarget(dy, maxHeight, gravity);
    if (!time) return;
    DrawPath(line, step, *time, std::function<bool(float, V&)>([=](float t, V& point) {
                 return CalculateTrajectoryPointByHeight(from, to, t, maxHeight, gravity, point);
             }));
}

}  // namespace CodeBase::ProjectileMath
