/*
 * Evaluates curves and gradients by finding the first key at or after a time and combining it with
 * the key before. Both hold their end values outside the keys. The search is linear and relies on
 * keys in rising time.
 */
#include "engine/base/Curve.h"

namespace Engine {
namespace {

template <class Key>
auto FirstKeyFrom(const std::vector<Key>& keys, float time) {
    return std::ranges::find_if(keys, [time](const Key& key) { return key.Time >= time; });
}

template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, float time, bool isStepped, Value fallback) {
    if (keys.empty()) return fallback;
    const auto next = FirstKeyFrom(keys, time);
    if (next == keys.end()) return keys.back().Value;
    // A stepped lookup takes the key ahead: with keys at 0 and 1, a time of 0.3 gives the value at
    // 1. The test for the first key also protects the step back to the previous one.
    if (next == keys.begin() || isStepped) return next->Value;
    const Key& previous = next[-1];
    return Lerp(previous.Value, next->Value, InverseLerp(previous.Time, next->Time, time));
}

}  // namespace

Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve;
    for (const Vec2& point : points) {
        Key key{point.x, point.y};
        // Points that share a time get no slope, which would divide by zero. They form a jump: the
        // first one's value holds at that time, and the piece after it starts from the last one's.
        if (!curve.Keys.empty() && key.Time > curve.Keys.back().Time) {
            Key& previous = curve.Keys.back();
            previous.OutTangent = key.InTangent = (key.Value - previous.Value) / (key.Time - previous.Time);
        }
        curve.Keys.push_back(key);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    const auto next = FirstKeyFrom(Keys, time);
    if (next == Keys.end()) return Keys.back().Value;
    if (next == Keys.begin() || next->Time == time) return next->Value;

    // The straight line plus the tangents' departure from it, so that a straight piece is exact.
    const Key& previous = next[-1];
    const float span = next->Time - previous.Time;
    const float slope = (next->Value - previous.Value) / span;
    const float t = (time - previous.Time) / span;
    // This equals the cubic Hermite form. From (0, 0) to (1, 1) with level tangents, t = 0.25
    // gives a bend of -0.5 and a result of 0.25 - 0.09375 = 0.15625.
    const float bend = (previous.OutTangent - slope) * (1 - t) - (next->InTangent - slope) * t;
    return LerpUnclamped(previous.Value, next->Value, t) + bend * span * t * (1 - t);
}

Color Gradient::Evaluate(float time) const {
    // The alpha inside the colour keys is discarded; only the alpha keys count, and without them
    // the result is opaque.
    return Blend(ColorKeys, time, IsStepped, Color::White()).WithAlpha(Blend(AlphaKeys, time, IsStepped, 1.0f));
}

}  // namespace Engine
