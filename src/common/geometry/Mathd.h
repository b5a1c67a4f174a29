#pragma once

#include <limits>
#include <vector>

#include "common/geometry/Vector2d.h"

/// Scalar functions in doubles, radians unless a name says degrees.
namespace CodeBase::Mathd {

/// This six-decimal value, which the solver's results were tuned with.
inline constexpr double PI = 3.141593;
inline constexpr double Infinity = std::numeric_limits<double>::infinity();
inline constexpr double NegativeInfinity = -std::numeric_limits<double>::infinity();
inline constexpr double Deg2Rad = 0.01745329;
inline constexpr double Rad2Deg = 57.29578;
/// The smallest single-precision subnormal.
inline constexpr double Epsilon = 1.401298e-45;

double Sin(double d);
double Cos(double d);
double Tan(double d);
double Asin(double d);
double Acos(double d);
double Atan(double d);
double Atan2(double y, double x);
double Sqrt(double d);
double Abs(double d);
int Abs(int value);
double Min(double a, double b);
int Min(int a, int b);
/// 0 for an empty list.
double Min(const std::vector<double>& values);
int Min(const std::vector<int>& values);
double Max(double a, double b);
int Max(int a, int b);
double Max(const std::vector<double>& values);
int Max(const std::vector<int>& values);
double Pow(double d, double p);
double Exp(double power);
double Log(double d);
/// To base `p`.
double Log(double d, double p);
double Log10(double d);
double Ceil(double d);
double Floor(double d);
/// Halves to even.
double Round(double d);
/// These saturate, NaN giving 0.
int CeilToInt(double d);
int FloorToInt(double d);
int RoundToInt(double d);
/// 1 for 0.
double Sign(double d);
double Clamp(double value, double min, double max);
int Clamp(int value, int min, int max);
double Clamp01(double value);
double Lerp(double from, double to, double t);
double Repeat(double t, double length);
double PingPong(double t, double length);
/// Degrees, in -180..180.
double DeltaAngle(double current, double target);
double LerpAngle(double a, double b, double t);
double MoveTowards(double current, double target, double maxDelta);
double MoveTowardsAngle(double current, double target, double maxDelta);
double SmoothStep(double from, double to, double t);
double Gamma(double value, double absmax, double gamma);
double InverseLerp(double from, double to, double value);
/// Relative.
bool Approximately(double a, double b);

/// Critically damped; never overshoots the target. The shorter forms take the frame's time and no speed limit.
double SmoothDamp(double current, double target, double& currentVelocity, double smoothTime, double maxSpeed,
                  double deltaTime);
double SmoothDamp(double current, double target, double& currentVelocity, double smoothTime, double maxSpeed);
double SmoothDamp(double current, double target, double& currentVelocity, double smoothTime);
double SmoothDampAngle(double current, double target, double& currentVelocity, double smoothTime, double maxSpeed,
                       double deltaTime);
double SmoothDampAngle(double current, double target, double& currentVelocity, double smoothTime, double maxSpeed);
double SmoothDampAngle(double current, double target, double& currentVelocity, double smoothTime);

/// Infinite lines; false for parallel ones, leaving `result` alone.
bool LineIntersection(Vector2d p1, Vector2d p2, Vector2d p3, Vector2d p4, Vector2d& result);
/// Segments, both ends included; false when they do not meet, leaving `result` alone.
bool LineSegmentIntersection(Vector2d p1, Vector2d p2, Vector2d p3, Vector2d p4, Vector2d& result);

}  // namespace CodeBase::Mathd
