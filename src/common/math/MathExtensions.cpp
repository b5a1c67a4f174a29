/*
 * Small numeric helpers for comparing, remapping, clamping, rounding, snapping and shaping values.
 * The remaps and interpolations come in clamped and unclamped forms, and the eased Remap is built
 * from InverseLerp and Clamp01. Decimal rounding and grid snapping share RoundHalfEven, so both
 * send ties to the even neighbour. The functions depend on their arguments alone, except
 * PingPongSmooth, which reads the engine's clock.
 */
#include "common/math/MathExtensions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace CodeBase::MathExtensions {

namespace {

constexpr float SinglePi = 3.1415927f;

/// Halves to even, the scaled value split in doubles.
double RoundHalfEven(float scaled) {
    const double s = scaled;
    double whole = 0;
    // modf gives the fraction the sign of s, which is why the negative branch compares with -0.5.
    const double fraction = std::modf(s, &whole);
    const bool isEven = std::fmod(whole, 2.0) == 0;
    if (s >= 0) {
        // Ties are settled here, before the general rule: 2.5 has the even whole part 2 and stays
        // 2, while 3.5 goes to 4.
        if (fraction == 0.5) return isEven ? whole : whole + 1;
        return std::floor(s + 0.5);
    }
    if (fraction == -0.5) return isEven ? whole : whole - 1;
    return std::ceil(s - 0.5);
}

using Int128 = __int128;

// The result must fit a signed 128-bit integer; the caller stops at 10^27. An exponent of 0 or
// less gives 1.
Int128 PowerOfTen(int exponent) {
    Int128 power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// Brings a wide signed result back into 64 bits: negatives become 0 and anything too large becomes
// the maximum.
std::uint64_t SaturateUnsigned(Int128 value) {
    if (value <= 0) return 0;
    if (value > static_cast<Int128>(std::numeric_limits<std::uint64_t>::max()))
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

}  // namespace

// The limit itself counts as equal. NaN is never equal to anything, and two equal infinities also
// fail, because their difference is NaN.
bool Approximately(float a, float b, float precision) { return std::abs(a - b) <= precision; }
bool Approximately(double a, double b, double precision) { return std::abs(a - b) <= precision; }

float InverseLerp(float inputValue, float rangeInputMin, float rangeInputMax) {
    // An empty range gives 0 instead of dividing by zero. A reversed range works: 8 between 10 and
    // 0 gives 0.2.
    if (rangeInputMin == rangeInputMax) return 0;
    const float t = (inputValue - rangeInputMin) / (rangeInputMax - rangeInputMin);
    return t < 0 ? 0 : std::min(t, 1.0f);
}

float Remap(float inputValue, float rangeInputMin, float rangeInputMax, float rangeOutputMin, float rangeOutputMax) {
    // Not clamped: 15 from 10..20 onto 0..100 gives 50, and 25 gives 150. The input bounds must
    // differ, since nothing here guards the division.
    return (inputValue - rangeInputMin) / (rangeInputMax - rangeInputMin) * (rangeOutputMax - rangeOutputMin) +
           rangeOutputMin;
}

float Remap(int inputValue, int rangeInputMin, int rangeInputMax, float rangeOutputMin, float rangeOutputMax) {
    return Remap(static_cast<float>(inputValue), static_cast<float>(rangeInputMin), static_cast<float>(rangeInputMax),
                 rangeOutputMin, rangeOutputMax);
}

float Remap(float inputValue, float rangeInputMin, float rangeInputMax, float rangeOutputMin, float rangeOutputMax,
            const Easing& easing) {
    // The second clamp cuts off any overshoot of the easing, so the result stays between the
    // output bounds. Equal input bounds ease from 0.
    const float eased = Clamp01(easing(InverseLerp(inputValue, rangeInputMin, rangeInputMax)));
    return rangeOutputMin + (rangeOutputMax - rangeOutputMin) * eased;
}

float Remap(int inputValue, int rangeInputMin, int rangeInputMax, float rangeOutputMin, float rangeOutputMax,
            const Easing& easing) {
    return Remap(static_cast<float>(inputValue), static_cast<float>(rangeInputMin), static_cast<float>(rangeInputMax),
                 rangeOutputMin, rangeOutputMax, easing);
}

// The inverse is taken after the clamp: 7 in 0..10 gives 0.7, or 0.3 inverted. min and max must
// differ.
float Normalize(float currentValue, float min, float max, bool inverse, bool clamp) {
    float value = currentValue;
    if (clamp) value = currentValue > max ? max : currentValue < min ? min : currentValue;
    const float ratio = (value - min) / (max - min);
    return inverse ? 1 - ratio : ratio;
}

// Takes max before min, the reverse of Normalize: 0.25 with max 20 and min 10 gives 12.5.
float Denormalize(float currentValue, float max, float min) { return (max - min) * currentValue + min; }

// The fraction comes first, ahead of the two ends.
float Lerp(float value, float from, float to) { return from + (to - from) * Clamp01(value); }

float Clamp(float value, float from, float to) { return value < from ? from : value > to ? to : value; }
int Clamp(int input, int min, int max) { return input < min ? min : input > max ? max : input; }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Max(float input, float value) { return input > value ? input : value; }
int Max(int input, int value) { return input > value ? input : value; }
float Min(float input, float value) { return input < value ? input : value; }
int Min(int input, int value) { return input < value ? input : value; }

float Max(float input, float value1, float value2) {
    const float larger = Max(value1, value2);
    return larger < input ? input : larger;
}

int Summation(int baseValue) {
    // Computed in double because the product can pass the int range before it is halved: 50000 *
    // 50001 is 2500050000, while the sum 1250025000 fits.
    const double product = static_cast<double>(baseValue) * (static_cast<double>(baseValue) + 1);
    return Engine::TruncateToInt(std::trunc(product / 2));
}

float RoundToDecimalPlaces(float value, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    // 0.125 at two digits becomes 12.5, then the even 12, then 0.12.
    return static_cast<float>(RoundHalfEven(value * scale)) / scale;
}

int RoundUpTo5(int num) {
    int fives = num / 5;
    // Division truncates towards zero, so just a positive remainder needs another step: 11 becomes
    // 15, while -7 becomes -5.
    if (num - 5 * fives > 0) ++fives;
    // Near the largest int the next multiple of 5 does not fit, hence the saturating product.
    return Engine::SaturatingMultiply(fives, 5);
}

std::int8_t RoundToOne(float data) { return data > 0 ? 1 : data < 0 ? -1 : 0; }

std::uint64_t LerpUlong(std::uint64_t a, std::uint64_t b, float t) {
    if (std::isnan(t) || a == b) return a;
    // An infinite t heads for the maximum when it moves the result upwards and for 0 otherwise.
    if (std::isinf(t)) return (t > 0) == (b > a) ? std::numeric_limits<std::uint64_t>::max() : 0;
    // A float becomes a decimal of seven significant digits: t = mantissa * 10^-scale.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.6e", static_cast<double>(t));
    char* exponentText = nullptr;
    const double mantissaText = std::strtod(digits, &exponentText);
    const int exponent = exponentText && *exponentText == 'e' ? std::atoi(exponentText + 1) : 0;
    const auto mantissa = static_cast<Int128>(std::llround(mantissaText * 1e6));
    const int scale = 6 - exponent;

    // Widened before subtracting, so that b below a gives a negative difference instead of
    // wrapping.
    const Int128 delta = static_cast<Int128>(b) - static_cast<Int128>(a);
    const Int128 product = delta * mantissa;  // below 2^65 * 10^7, far inside 128 bits
    if (scale <= 0) {
        const long double change = static_cast<long double>(product) * std::pow(10.0L, -scale);
        const long double result = static_cast<long double>(a) + change;
        if (result <= 0) return 0;
        if (result >= 18446744073709551615.0L) return std::numeric_limits<std::uint64_t>::max();
        return static_cast<std::uint64_t>(result);
    }
    // Beyond 10^27 the change is a fraction of one.
    const bool isTiny = scale > 27;
    const Int128 divisor = isTiny ? 0 : PowerOfTen(scale);
    if (product >= 0) return SaturateUnsigned(static_cast<Int128>(a) + (isTiny ? 0 : product / divisor));
    const Int128 magnitude = -product;
    // A falling change is rounded up in size so that the result is rounded down, as it is when
    // rising. At t = 0.5, 10 to 7 gives 10 - 2 = 8, and 7 to 10 gives 7 + 1 = 8.
    const Int128 ceiling = isTiny ? 1 : (magnitude + divisor - 1) / divisor;
    return SaturateUnsigned(static_cast<Int128>(a) - ceiling);
}

// t scales the clock, so it sets the speed of the swing. length / 2 is the midpoint and the swing
// reaches 0.5 either side: a length of 1 gives 0..1, and 3 gives 1..2.
float PingPongSmooth(float t, float length) { return (std::sin(Engine::Time().Time() * t) + length) * 0.5f; }

Vec2 GetBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. t is not clamped.
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Orders directions by angle without trigonometry, rising anticlockwise from -1 at straight down:
// right is 0, up is 1, left is 2, and (-1, -1) is 2.5. The zero vector gives NaN.
float GetPseudoAngle(Vec2 position) {
    const float p = position.y / (std::abs(position.x) + std::abs(position.y));
    return position.x < 0 ? 2 - p : p;
}

// A power of two has a single bit set, so clearing the lowest one leaves 0: 8 & 7 is 0, but 6 & 5
// is 4. The first test rejects 0 and negatives.
bool IsPowerOfTwo(int number) { return number > 0 && (number & (number - 1)) == 0; }

float Snap(float value, float cellSize, float originOffset) {
    // The grid points lie at multiples of cellSize minus originOffset. With cell 5 and offset 1, 7
    // becomes 8 / 5 = 1.6, then 2, then 10 - 1 = 9. cellSize must not be 0.
    return static_cast<float>(RoundHalfEven((value + originOffset) / cellSize)) * cellSize - originOffset;
}

Vec3 Snap(Vec3 point, float cellSize, float originOffset) { return Snap(point, cellSize, Vec3(originOffset)); }

Vec3 Snap(Vec3 point, float cellSize, Vec3 originOffset) {
    return {Snap(point.x, cellSize, originOffset.x), Snap(point.y, cellSize, originOffset.y),
            Snap(point.z, cellSize, originOffset.z)};
}

float Wobble01(float t01, int wobbles) {
    // The squared factor fades the sine from full strength at 0 to nothing at 1. wobbles counts
    // half waves: with 2, the peak factor at 0.25 is 0.5625, and the second half wave is negative.
    return (t01 - 1) * (t01 - 1) * std::sin(t01 * static_cast<float>(wobbles) * SinglePi);
}

float Bounce01(float t01, int bounces) {
    // Taking the absolute value folds the negative half waves up, so each one becomes a hump above
    // 0.
    return (t01 - 1) * (t01 - 1) * std::abs(std::sin(t01 * static_cast<float>(bounces) * SinglePi));
}

bool IsValid(float value) { return std::isfinite(value); }
bool IsValid(double value) { return std::isfinite(value); }

}  // namespace CodeBase::MathExtensions
