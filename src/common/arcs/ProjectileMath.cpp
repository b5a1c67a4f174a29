/*
 * Solves projectile launches under constant gravity: given a launch angle, a speed or an apex
 * height, it finds the remaining values, the flight time, the launch velocity or a point on the
 * way. The functions that take two positions forward to templates, which reduce them to a ground
 * distance and a rise, solve in that upright plane and turn the result back into a 2D or 3D
 * vector. Gravity is a positive number that pulls down. Public angles are in degrees, while the
 * helpers work in radians where they say so. Functions that return bool leave zero in their output
 * when there is no solution.
 */
#include "common/arcs/ProjectileMath.h"

#include <cmath>

namespace CodeBase::ProjectileMath {

namespace {

constexpr float ToRadians = 0.017453292f;
constexpr float ToDegrees = 57.29578f;

/// A launch measured as a distance along the ground and a rise.
struct Offset {
    // Signed in 2D, where a target at a smaller x gives a negative distance; in 3D it is a length
    // and never negative.
    float Ground;
    float Rise;
};

Offset OffsetOf(Vec2 from, Vec2 to) { return {to.x - from.x, to.y - from.y}; }
Offset OffsetOf(Vec3 from, Vec3 to) {
    // Height is left out of the ground distance: an offset of (3, 2, 4) gives Ground 5 and Rise 2.
    return {std::sqrt((to.x - from.x) * (to.x - from.x) + (to.z - from.z) * (to.z - from.z)), to.y - from.y};
}

/// A vector with `ground` along the way to the target and `rise` up.
Vec2 Compose(Vec2, Vec2, float ground, float rise) { return {ground, rise}; }
Vec3 Compose(Vec3 from, Vec3 to, float ground, float rise) {
    const Vec3 flat{to.x - from.x, 0, to.z - from.z};
    const float length = glm::length(flat);
    // A target straight above or below has no ground direction, so the ground part is dropped and
    // only the rise remains.
    const Vec3 along = length > 1e-5f ? flat / length : Vec3(0);
    return along * ground + Engine::Axis::Up * rise;
}

/// The launch direction turned up by the angle from the ground direction, at `speed`.
Vec2 Launch(Vec2, Vec2, float radians, float speed) { return Vec2(std::cos(radians), std::sin(radians)) * speed; }
Vec3 Launch(Vec3 from, Vec3 to, float radians, float speed) {
    // Cosine and sine already form a unit vector, so normalising matters only when the ground
    // direction is missing: the sine alone is then stretched to the full speed.
    return Engine::Normalized(Compose(from, to, std::cos(radians), std::sin(radians))) * speed;
}

bool AngleFor(Offset offset, float speed, AngleType type, float gravity, float& radians) {
    float high = 0;
    float low = 0;
    radians = 0;
    if (!InitialAngle2D({offset.Ground, offset.Rise}, speed, gravity, high, low)) return false;
    // InitialAngle2D puts the steep solution first and answers in degrees, hence the conversion.
    radians = (type == AngleType::High ? high : low) * ToRadians;
    return true;
}

/// The angle and speed that pass through an apex `maxHeight` above the launch and come down on the target.
bool HeightLaunch(Offset offset, float maxHeight, float gravity, float& radians, float& speed) {
    radians = 0;
    speed = 0;
    // The apex may lie neither below the target nor below the launch; this also keeps both square
    // roots real.
    if (maxHeight < offset.Rise || maxHeight < 0) return false;
    // The vertical launch speed that just reaches the apex: with gravity 10 and maxHeight 5 it is
    // 10.
    const float up = std::sqrt(2 * gravity * maxHeight);
    // The vertical speed, without its sign, when passing the target's height: for a rise of 3.2 in
    // the same example, the square root of 2 * 10 * 1.8, which is 6.
    const float down = std::sqrt(2 * gravity * (maxHeight - offset.Rise));
    // The path crosses the target's height twice, here after 0.4 and 1.6 seconds. The larger time
    // is the one on the way down.
    const float time = std::max((down - up) / -gravity, (-up - down) / -gravity);
    // The tangent is the vertical speed over the ground speed, and the ground speed is Ground /
    // time. With Ground 16 that is 10 over 10, so 45 degrees and a speed of about 14.1. For a
    // negative Ground both angle and speed come out negative, and their products still point up
    // and towards the target.
    radians = std::atan(up * time / offset.Ground);
    speed = up / std::sin(radians);
    return true;
}

// V is Vec2 or Vec3. The overloads of OffsetOf, Compose and Launch carry the difference, so each
// solution is written once for both.
template <class V>
V PointAt(V from, V to, float radians, float speed, float t, float gravity) {
    // The way along the ground grows evenly with time, and gravity takes from the rise alone. `t`
    // is in time units, not a fraction of the flight, and is not clamped: beyond the flight time
    // the point travels on past the target.
    return from +
           Compose(from, to, std::cos(radians) * speed * t, std::sin(radians) * speed * t - 0.5f * gravity * t * t);
}

template <class V>
bool SpeedByAngle(V from, V to, float angle, float gravity, float& initialSpeed) {
    const Offset offset = OffsetOf(from, to);
    return InitialSpeed2D({offset.Ground, offset.Rise}, angle, gravity, initialSpeed);
}

template <class V>
bool TimeByAngle(V from, V to, float angle, float gravity, float& time) {
    time = 0;
    float speed = 0;
    if (!SpeedByAngle(from, to, angle, gravity, speed)) return false;
    // Nothing slows the ground movement, so the flight time is the ground distance over the
    // constant ground speed.
    time = OffsetOf(from, to).Ground / (std::cos(angle * ToRadians) * speed);
    return true;
}

template <class V>
bool TimeBySpeed(V from, V to, float initialSpeed, AngleType type, float gravity, float& time) {
    time = 0;
    const Offset offset = OffsetOf(from, to);
    float radians = 0;
    if (!AngleFor(offset, initialSpeed, type, gravity, radians)) return false;
    time = offset.Ground / (std::cos(radians) * initialSpeed);
    return true;
}

template <class V>
bool VelocityByAngle(V from, V to, float angle, float gravity, V& initialVelocity) {
    initialVelocity = V(0);
    float speed = 0;
    if (!SpeedByAngle(from, to, angle, gravity, speed)) return false;
    // The solver above takes degrees but Launch takes radians, so the angle is converted only
    // here.
    initialVelocity = Launch(from, to, angle * ToRadians, speed);
    return true;
}

template <class V>
bool VelocityBySpeed(V from, V to, float speed, AngleType type, float gravity, V& initialVelocity) {
    initialVelocity = V(0);
    float radians = 0;
    if (!AngleFor(OffsetOf(from, to), speed, type, gravity, radians)) return false;
    initialVelocity = Launch(from, to, radians, speed);
    return true;
}

template <class V>
bool VelocityByHeight(V from, V to, float maxHeight, float gravity, V& initialVelocity) {
    initialVelocity = V(0);
    float radians = 0;
    float speed = 0;
    if (!HeightLaunch(OffsetOf(from, to), maxHeight, gravity, radians, speed)) return false;
    initialVelocity = Launch(from, to, radians, speed);
    return true;
}

template <class V>
bool PointByAngle(V from, V to, float t, float angle, float gravity, V& point) {
    point = V(0);
    float speed = 0;
    if (!SpeedByAngle(from, to, angle, gravity, speed)) return false;
    // The speed solved for the end point is reused for the point at `t`, which puts the point on
    // the very path that hits the target.
    point = PointAt(from, to, angle * ToRadians, speed, t, gravity);
    return true;
}

template <class V>
bool PointBySpeed(V from, V to, float t, float speed, AngleType type, float gravity, V& point) {
    point = V(0);
    float radians = 0;
    if (!AngleFor(OffsetOf(from, to), speed, type, gravity, radians)) return false;
    point = PointAt(from, to, radians, speed, t, gravity);
    return true;
}

template <class V>
bool PointByHeight(V from, V to, float t, float maxHeight, float gravity, V& point) {
    point = V(0);
    float radians = 0;
    float speed = 0;
    if (!HeightLaunch(OffsetOf(from, to), maxHeight, gravity, radians, speed)) return false;
    point = PointAt(from, to, radians, speed, t, gravity);
    return true;
}

}  // namespace

bool InitialSpeed2D(Vec2 to, float angle, float gravity, float& initialSpeed) {
    const float s = std::sin(angle * ToRadians);
    const float c = std::cos(angle * ToRadians);
    initialSpeed = 0;
    // The target must lie below the straight line of the launch direction, with Epsilon as the
    // margin, since gravity only bends the path down from it. Past this check the divisor k can be
    // used.
    if (2 * to.x * s * c - Epsilon < 2 * to.y * c * c) return false;
    const float k = 2 * to.x * s * c - 2 * to.y * c * c;
    // From y = x * tan(a) - g * x² / (2 * v² * cos²(a)), solved for v. A target at (10, 0) with 45
    // degrees and gravity 10 gives k = 10 and a speed of 10.
    initialSpeed = std::sqrt(to.x * to.x * gravity / k);
    return true;
}

bool InitialSpeed2D(float maxHeight, float initialAngle, float gravity, float& initialSpeed) {
    initialSpeed = 0;
    if (maxHeight < 0) return false;
    // Only the vertical part of the speed decides the apex, so it is divided by the sine to get
    // the whole: height 5, gravity 10 and 30 degrees give 10 / 0.5 = 20. The angle must not be 0.
    initialSpeed = std::sqrt(2 * gravity * maxHeight) / std::sin(initialAngle * ToRadians);
    return true;
}

bool InitialAngle2D(Vec2 to, float speed, float gravity, float& angle0, float& angle1) {
    angle0 = 0;
    angle1 = 0;
    const float speed2 = speed * speed;
    const float q = gravity * (gravity * to.x * to.x + 2 * to.y * speed2);
    // The speed is too low to reach the target at any angle. At exact equality r is 0 and both
    // angles are the same, as for (10, 0) in that example, where both are 45 degrees.
    if (speed2 * speed2 < q) return false;
    const float r = std::sqrt(speed2 * speed2 - q);
    angle0 = std::atan((speed2 + r) / (gravity * to.x)) * ToDegrees;
    angle1 = std::atan((speed2 - r) / (gravity * to.x)) * ToDegrees;
    return true;
}

bool InitialAngle2D(float targetX, float maxHeight, float timeSinceStartToTarget, float gravity, float& angle) {
    angle = 0;
    if (maxHeight < 0) return false;
    // The same tangent as in HeightLaunch, with the time supplied by the caller; it has to belong
    // to the same apex and target for the angle to fit.
    angle = std::atan(std::sqrt(2 * gravity * maxHeight) * timeSinceStartToTarget / targetX) * ToDegrees;
    return true;
}

float TimeFromStartToMaxHeight(float initialSpeed, float angle, float gravity) {
    // Gravity uses up the vertical speed evenly, and the apex is where it reaches zero: speed 20
    // at 30 degrees with gravity 10 takes 1 second.
    return std::sin(angle * ToRadians) * initialSpeed / gravity;
}

float TimeFromStartToTarget(float targetX, float initialSpeed, float angle, float gravity) {
    (void)gravity;
    // Gravity has no part in the ground movement: 20 units at speed 20 and 60 degrees take 20 /
    // (0.5 * 20) = 2 seconds.
    return targetX / (std::cos(angle * ToRadians) * initialSpeed);
}

// Needs no ground distance, because apex and target height alone fix the time. It returns the
// later crossing, on the way down, and nothing when the apex does not reach the target.
std::optional<float> TimeFromStartToTarget(float targetY, float maxHeight, float gravity) {
    if (targetY > maxHeight) return std::nullopt;
    const float up = std::sqrt(2 * gravity * maxHeight);
    const float down = std::sqrt(2 * gravity * (maxHeight - targetY));
    return std::max((down - up) / -gravity, (up + down) / gravity);
}

Vec2 VelocityAtTime(float initialSpeed, float timeSinceStart, float angle, float gravity) {
    const float radians = angle * ToRadians;
    // The vertical part turns negative once the apex is passed, while the horizontal part stays
    // the same.
    return {std::cos(radians) * initialSpeed, std::sin(radians) * initialSpeed - timeSinceStart * gravity};
}

// Relative to the launch point: speed 20 at 30 degrees with gravity 10 is at about (17.3, 5) after
// 1 second.
Vec2 TrajectoryPoint2D(float initialSpeed, float timeSinceStart, float angle, float gravity) {
    const float radians = angle * ToRadians;
    const float vt = initialSpeed * timeSinceStart;
    return {vt * std::cos(radians), vt * std::sin(radians) + gravity * -0.5f * timeSinceStart * timeSinceStart};
}

Vec2 CalculateTrajectoryPoint(Vec2 from, float initialSpeed, float timeSinceStart, float angle, float gravity) {
    const float radians = angle * ToRadians;
    const float vt = initialSpeed * timeSinceStart;
    return from +
           Vec2(vt * std::cos(radians), vt * std::sin(radians) - 0.5f * gravity * timeSinceStart * timeSinceStart);
}

bool InitialSpeedByAngle(Vec2 from, Vec2 to, float angle, float gravity, float& initialSpeed) {
    return SpeedByAngle(from, to, angle, gravity, initialSpeed);
}
bool InitialSpeedByAngle(Vec3 from, Vec3 to, float angle, float gravity, float& initialSpeed) {
    return SpeedByAngle(from, to, angle, gravity, initialSpeed);
}
bool TimeFromStartToTargetByAngle(Vec2 from, Vec2 to, float angle, float gravity, float& time) {
    return TimeByAngle(from, to, angle, gravity, time);
}
bool TimeFromStartToTargetByAngle(Vec3 from, Vec3 to, float angle, float gravity, float& time) {
    return TimeByAngle(from, to, angle, gravity, time);
}
bool TimeFromStartToTargetBySpeed(Vec2 from, Vec2 to, float initialSpeed, AngleType angleTypeType, float gravity,
                                  float& time) {
    return TimeBySpeed(from, to, initialSpeed, angleTypeType, gravity, time);
}
bool TimeFromStartToTargetBySpeed(Vec3 from, Vec3 to, float initialSpeed, AngleType angleTypeType, float gravity,
                                  float& time) {
    return TimeBySpeed(from, to, initialSpeed, angleTypeType, gravity, time);
}
bool TimeFromStartToTargetByHeight(Vec2 from, Vec2 to, float maxHeight, float gravity, float& time) {
    // Only the difference in height goes in, so moving the target sideways does not change the
    // time.
    const std::optional<float> found = TimeFromStartToTarget(to.y - from.y, maxHeight, gravity);
    time = found.value_or(0);
    return found.has_value();
}
bool TimeFromStartToTargetByHeight(Vec3 from, Vec3 to, float maxHeight, float gravity, float& time) {
    const std::optional<float> found = TimeFromStartToTarget(to.y - from.y, maxHeight, gravity);
    time = found.value_or(0);
    return found.has_value();
}
bool InitialVelocityByAngle(Vec2 from, Vec2 to, float angle, float gravity, Vec2& initialVelocity) {
    return VelocityByAngle(from, to, angle, gravity, initialVelocity);
}
bool InitialVelocityByAngle(Vec3 from, Vec3 to, float angle, float gravity, Vec3& initialVelocity) {
    return VelocityByAngle(from, to, angle, gravity, initialVelocity);
}
bool InitialVelocityBySpeed(Vec2 from, Vec2 to, float speed, AngleType angleTypeType, float gravity,
                            Vec2& initialVelocity) {
    return VelocityBySpeed(from, to, speed, angleTypeType, gravity, initialVelocity);
}
bool InitialVelocityBySpeed(Vec3 from, Vec3 to, float speed, AngleType angleTypeType, float gravity,
                            Vec3& initialVelocity) {
    return VelocityBySpeed(from, to, speed, angleTypeType, gravity, initialVelocity);
}
bool InitialVelocityByHeight(Vec2 from, Vec2 to, float maxHeight, float gravity, Vec2& initialVelocity) {
    return VelocityByHeight(from, to, maxHeight, gravity, initialVelocity);
}
bool InitialVelocityByHeight(Vec3 from, Vec3 to, float maxHeight, float gravity, Vec3& initialVelocity) {
    return VelocityByHeight(from, to, maxHeight, gravity, initialVelocity);
}
// Each call solves the launch again from the two end points, so points of one path can be asked
// for in any order.
bool CalculateTrajectoryPointByAngle(Vec2 from, Vec2 to, float timeSinceStart, float angle, float gravity,
                                     Vec2& point) {
    return PointByAngle(from, to, timeSinceStart, angle, gravity, point);
}
bool CalculateTrajectoryPointByAngle(Vec3 from, Vec3 to, float timeSinceStart, float angle, float gravity,
                                     Vec3& point) {
    return PointByAngle(from, to, timeSinceStart, angle, gravity, point);
}
bool CalculateTrajectoryPointBySpeed(Vec2 from, Vec2 to, float timeSinceStart, float initialSpeed,
                                     AngleType angleTypeType, float gravity, Vec2& point) {
    return PointBySpeed(from, to, timeSinceStart, initialSpeed, angleTypeType, gravity, point);
}
bool CalculateTrajectoryPointBySpeed(Vec3 from, Vec3 to, float timeSinceStart, float initialSpeed,
                                     AngleType angleTypeType, float gravity, Vec3& point) {
    return PointBySpeed(from, to, timeSinceStart, initialSpeed, angleTypeType, gravity, point);
}
bool CalculateTrajectoryPointByHeight(Vec2 from, Vec2 to, float timeSinceStart, float maxHeight, float gravity,
                                      Vec2& point) {
    return PointByHeight(from, to, timeSinceStart, maxHeight, gravity, point);
}
bool CalculateTrajectoryPointByHeight(Vec3 from, Vec3 to, float timeSinceStart, float maxHeight, float gravity,
                                      Vec3& point) {
    return PointByHeight(from, to, timeSinceStart, maxHeight, gravity, point);
}

int PathPointCount(float step, float time) {
    // A step of 0, or a time that is not a number, draws the end point alone instead of looping for ever.
    const float steps = time / step;
    // Written as a negation so that a step that is not a number is refused as well.
    if (!(step > 0) || !std::isfinite(steps) || steps < 0) return 1;
    // One more than the whole steps, for the point at time 0: time 1 with step 0.25 gives 5, and
    // so does time 1.1. The saturating sum keeps a huge count from overflowing.
    return Engine::SaturatingAdd(Engine::TruncateToInt(steps), 1);
}

}  // namespace CodeBase::ProjectileMath
