#pragma once

#include <cstdint>
#include <functional>

#include "common/Basics.h"

/// Number operations in single precision, unless a form takes doubles. Nothing here clamps unless it says so.
namespace CodeBase::MathExtensions {

using Easing = std::function<float(float)>;

/// Absolute: the bound itself counts.
bool Approximately(float a, float b, float precision = 0.001f);
bool Approximately(double a, double b, double precision = 0.001);

/// Clamped to 0..1; 0 for an empty range.
float InverseLerp(float inputValue, float rangeInputMin, float rangeInputMax);
/// Not clamped: values outside the input range extrapolate, and an empty input range divides by zero.
float Remap(float inputValue, float rangeInputMin, float rangeInputMax, float rangeOutputMin, float rangeOutputMax);
float Remap(int inputValue, int rangeInputMin, int rangeInputMax, float rangeOutputMin, float rangeOutputMax);
/// Clamped twice: the input to its range, and the eased fraction to 0..1.
float Remap(float inputValue, float rangeInputMin, float rangeInputMax, float rangeOutputMin, float rangeOutputMax,
            const Easing& easing);
float Remap(int inputValue, int rangeInputMin, int rangeInputMax, float rangeOutputMin, float rangeOutputMax,
            const Easing& easing);

/// With `clamp` the upper bound is tested first.
float Normalize(float currentValue, float min, float max, bool inverse = false, bool clamp = false);
/// Note the order: max before min.
float Denormalize(float currentValue, float max, float min);
/// Note the order: the fraction first, clamped to 0..1.
float Lerp(float value, float from, float to);
/// The lower bound is tested first, so an inverted range gives `from`.
float Clamp(float value, float from, float to);
int Clamp(int input, int min, int max);
float Clamp01(float value);
float Max(float input, float value);
int Max(int input, int value);
float Min(float input, float value);
int Min(int input, int value);
float Max(float input, float value1, float value2);

/// 1 + 2 + ... + baseValue; saturates beyond the range of int.
int Summation(int baseValue);
/// Halves go to the even neighbour.
float RoundToDecimalPlaces(float value, int digits);
/// The smallest multiple of 5 at or above `num`.
int RoundUpTo5(int num);
std::int8_t RoundToOne(float data);
/// In exact decimals, as money is; `t` is not clamped, a negative result gives 0 and a huge one saturates.
std::uint64_t LerpUlong(std::uint64_t a, std::uint64_t b, float t);
/// Follows the game clock.
float PingPongSmooth(float t, float length);
/// `t` is not clamped.
Vec2 GetBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);
/// Grows with the direction's angle: down -1, +x 0, up 1, -x 2, down again 3. NaN for the zero vector.
float GetPseudoAngle(Vec2 position);
bool IsPowerOfTwo(int number);

/// The nearest grid line, halves to even.
float Snap(float value, float cellSize, float originOffset);
Vec3 Snap(Vec3 point, float cellSize, float originOffset = 0);
Vec3 Snap(Vec3 point, float cellSize, Vec3 originOffset);

/// Dies out at 1.
float Wobble01(float t01, int wobbles = 3);
float Bounce01(float t01, int bounces = 3);

/// False for NaN and both infinities.
bool IsValid(float value);
bool IsValid(double value);

}  // namespace CodeBase::MathExtensions
