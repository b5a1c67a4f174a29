/*
 * Gathers scalar maths in doubles: thin wrappers over the standard library, then wrapping,
 * interpolation, damping and line-crossing helpers that build on one another. The angle forms turn
 * the target into the current angle plus the shortest signed turn, then run the plain form on it.
 * Nothing is remembered between calls, so a damped motion lives in the velocity variable that the
 * caller passes in again each time.
 */
#include "common/geometry/Mathd.h"

#include <algorithm>
#include <cmath>

namespace CodeBase::Mathd {

double Sin(double d) { return std::sin(d); }
double Cos(double d) { return std::cos(d); }
double Tan(double d) { return std::tan(d); }
double Asin(double d) { return std::asin(d); }
double Acos(double d) { return std::acos(d); }
double Atan(double d) { return std::atan(d); }
double Atan2(double y, double x) { return std::atan2(y, x); }
double Sqrt(double d) { return std::sqrt(d); }
double Abs(double d) { return std::abs(d); }
int Abs(int value) {
    // The lowest int has no positive counterpart and negating it would overflow, so -2147483648
    // gives 2147483647.
    return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(value);
}
double Min(double a, double b) { return a < b ? a : b; }
int Min(int a, int b) { return a < b ? a : b; }
double Max(double a, double b) { return a > b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }

namespace {
// Min and Max return their second argument when a comparison with NaN fails, and the running
// result is passed second. A later NaN is therefore skipped while a leading one stays: {1, NaN}
// gives 1, {NaN, 1} gives NaN.
template <class T, class Pick>
T Fold(const std::vector<T>& values, Pick pick) {
    if (values.empty()) return 0;
    T result = values.front();
    for (const T value : values) result = pick(value, result);
    return result;
}
}  // namespace

double Min(const std::vector<double>& values) {
    return Fold(values, [](double a, double b) { return Min(a, b); });
}
int Min(const std::vector<int>& values) {
    return Fold(values, [](int a, int b) { return Min(a, b); });
}
double Max(const std::vector<double>& values) {
    return Fold(values, [](double a, double b) { return Max(a, b); });
}
int Max(const std::vector<int>& values) {
    return Fold(values, [](int a, int b) { return Max(a, b); });
}

double Pow(double d, double p) { return std::pow(d, p); }
double Exp(double power) { return std::exp(power); }
double Log(double d) { return std::log(d); }
double Log(double d, double p) { return std::log(d) / std::log(p); }
double Log10(double d) { return std::log10(d); }
double Ceil(double d) { return std::ceil(d); }
double Floor(double d) { return std::floor(d); }
double Round(double d) { return std::nearbyint(d); }
int CeilToInt(double d) { return Engine::CeilToInt(d); }
int FloorToInt(double d) { return Engine::FloorToInt(d); }
int RoundToInt(double d) { return Engine::RoundToInt(d); }
double Sign(double d) { return d >= 0 ? 1 : -1; }
double Clamp(double value, double min, double max) { return value < min ? min : value > max ? max : value; }
int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
double Clamp01(double value) { return Clamp(value, 0.0, 1.0); }
double Lerp(double from, double to, double t) { return from + (to - from) * Clamp01(t); }
// Floor rounds towards minus infinity, so negative input wraps upwards: -30 with length 360 gives
// -30 + 360 = 330.
double Repeat(double t, double length) { return t - Floor(t / length) * length; }

double PingPong(double t, double length) {
    // u is the place within one there-and-back cycle of twice the length. For t 4 and length 3 it
    // is 4, and the fold gives 3 - |4 - 3| = 2.
    const double u = t - Floor(t / (2 * length)) * 2 * length;
    return length - Abs(u - length);
}

double DeltaAngle(double current, double target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    // Exactly half a turn gives +180 either way.
    const double r = Repeat(target - current, 360);
    return r > 180 ? r - 360 : r;
}

double LerpAngle(double a, double b, double t) { return a + DeltaAngle(a, b) * Clamp01(t); }

double MoveTowards(double current, double target, double maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return target < current ? current - maxDelta : current + maxDelta;
}

double MoveTowardsAngle(double current, double target, double maxDelta) {
    return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
}

double SmoothStep(double from, double to, double t) {
    t = Clamp01(t);
    const double s = 3 * t * t - 2 * t * t * t;
    return to * s + from * (1 - s);
}

double Gamma(double value, double absmax, double gamma) {
    const double a = Abs(value);
    // Magnitudes above absmax pass unchanged. For -1 with absmax 2 and gamma 2 this is 0.5, and
    // the sign is put back afterwards.
    const double result = a > absmax ? a : Pow(a / absmax, gamma) * absmax;
    return value < 0 ? -result : result;
}

double InverseLerp(double from, double to, double value) {
    if (from < to) {
        if (value < from) return 0;
        if (value > to) return 1;
        return (value - from) / (to - from);
    }
    // A falling range is measured from its lower end and flipped: from 10 to 0, the value 8 gives
    // 1 - 8 / 10 = 0.2. Equal ends skip both branches, which avoids dividing by zero.
    if (from > to) {
        if (value < to) return 1;
        if (value > from) return 0;
        return 1 - (value - to) / (from - to);
    }
    return 0;
}

// The comparison is strict, so without the tiny lower bound two zeros would count as different.
bool Approximately(double a, double b) { return Abs(b - a) < Max(0.000001 * Max(Abs(a), Abs(b)), 1.121039e-44); }

double SmoothDamp(double current, double target, double& currentVelocity, double smoothTime, double maxSpeed,
                  double deltaTime) {
    // The floor keeps omega finite, and keeps an infinite speed limit times zero from making
    // maxChange NaN.
    smoothTime = Max(0.0001, smoothTime);
    const double omega = 2 / smoothTime;
    const double x = omega * deltaTime;
    const double e = 1 / (1 + x + 0.479999989271164 * x * x + 0.234999999403954 * x * x * x);
    const double maxChange = maxSpeed * smoothTime;
    // The speed limit works by shortening the distance to go: from 0 to 100 with speed 10 and time
    // 1, change is -10 and goal is 10 for this call.
    const double change = Clamp(current - target, -maxChange, maxChange);
    const double goal = current - change;
    const double temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * e;
    double output = goal + (change + temp) * e;
    // Tests against the true target, not the shortened goal, and catches a step past it from
    // either side.
    if ((target - current > 0) == (output > target)) {
        output = target;
        currentVelocity = 0;  // a zero frame time must not make it NaN
    }
    return output;
}

double SmoothDamp(double current, double target, double& currentVelocity, double smoothTime, double maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Engine::Time().Delta());
}

double SmoothDamp(double current, double target, double& currentVelocity, double smoothTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity);
}

double SmoothDampAngle(double current, double target, double& currentVelocity, double smoothTime, double maxSpeed,
                       double deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed, deltaTime);
}

double SmoothDampAngle(double current, double target, double& currentVelocity, double smoothTime, double maxSpeed) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, Engine::Time().Delta());
}

double SmoothDampAngle(double current, double target, double& currentVelocity, double smoothTime) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, Infinity);
}

bool LineIntersection(Vector2d p1, Vector2d p2, Vector2d p3, Vector2d p4, Vector2d& result) {
    const Vector2d b = p2 - p1;
    const Vector2d d = p4 - p3;
    // Cross product of the directions, 0 when they are parallel or a line's two points coincide.
    // For (0,0)-(2,2) and (0,2)-(2,0) it is -8, t is -4 / -8 = 0.5 and the crossing is (1, 1).
    const double den = b.x * d.y - b.y * d.x;
    if (den == 0) return false;
    const double t = ((p3.x - p1.x) * d.y - (p3.y - p1.y) * d.x) / den;
    result = p1 + t * b;
    return true;
}

bool LineSegmentIntersection(Vector2d p1, Vector2d p2, Vector2d p3, Vector2d p4, Vector2d& result) {
    const Vector2d b = p2 - p1;
    const Vector2d d = p4 - p3;
    const double den = b.x * d.y - b.y * d.x;
    if (den == 0) return false;
    const double t = ((p3.x - p1.x) * d.y - (p3.y - p1.y) * d.x) / den;
    // u is the position along the second segment, as t is along the first. Overlapping segments on
    // one line never get here, since their den is 0.
    const double u = ((p3.x - p1.x) * b.y - (p3.y - p1.y) * b.x) / den;
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    result = p1 + t * b;
    return true;
}

}  // namespace CodeBase::Mathd
