#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Curve.h"
#include "engine/base/Random.h"

namespace Engine {

/// A number that is either fixed or drawn afresh, evenly between two, for each particle.
/// In JSON: a number, or [min, max].
struct FloatRange {
    static constexpr FloatRange Constant(float value) { return {value, value}; }

    float Draw(Random& random) const { return Min == Max ? Min : random.Range(Min, Max); }
    bool operator==(const FloatRange&) const = default;

    float Min = 0;
    float Max = 0;
};

/// A whole count drawn between two, both included. In JSON: a number, or [min, max].
struct CountRange {
    int Draw(Random& random) const { return Max <= Min ? Min : random.Range(Min, Max + 1); }

    int Min = 0;
    int Max = 0;
};

/// The colour a particle starts with: one colour, one drawn between two, or one drawn from a point of a gradient.
/// In JSON: a colour, {"Between": [a, b]} or {"Gradient": gradient}.
struct ColorRange {
    enum class Mode { Constant, Between, Gradient };

    static ColorRange Constant(Color color) { return {Mode::Constant, color, color, {}}; }
    static ColorRange Between(Color a, Color b) { return {Mode::Between, a, b, {}}; }
    static ColorRange FromGradient(Gradient gradient) { return {Mode::Gradient, {}, {}, std::move(gradient)}; }

    Color Draw(Random& random) const;

    Mode Kind = Mode::Constant;
    Color A = Color::White();
    Color B = Color::White();
    Engine::Gradient Colors;
};

/// Three curves over a particle's life, one for each axis. In JSON: [x, y, z], each a curve or a number.
struct CurveVector {
    bool IsZero() const { return X.Keys.empty() && Y.Keys.empty() && Z.Keys.empty(); }
    Vec3 Evaluate(float time) const { return {X.Evaluate(time), Y.Evaluate(time), Z.Evaluate(time)}; }

    Curve X;
    Curve Y;
    Curve Z;
};

template <>
struct Codec<FloatRange> {
    static void Read(const JsonReader& source, FloatRange& range);
};

template <>
struct Codec<CountRange> {
    static void Read(const JsonReader& source, CountRange& range);
};

template <>
struct Codec<ColorRange> {
    static void Read(const JsonReader& source, ColorRange& range);
};

template <>
struct Codec<CurveVector> {
    static void Read(const JsonReader& source, CurveVector& curves);
};

}  // namespace Engine
