#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace Engine {

/// A function of one number, as cubic pieces between keys. It is level beyond its first and last key.
/// In JSON: a number for a constant, or a list of [time, value] for straight pieces, or of
/// [time, value, inTangent, outTangent].
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
        float InTangent = 0;
        float OutTangent = 0;
    };

    static Curve Constant(float value) { return {{{0, value}}}; }
    /// Straight pieces through (time, value) points in rising time.
    static Curve Linear(const std::vector<Vec2>& points);

    /// 0 without keys.
    float Evaluate(float time) const;

    std::vector<Key> Keys;  ///< In rising time.
};

/// Colour and alpha over 0..1, keyed separately.
/// In JSON: a colour, a list of evenly spaced colours, or a list of [time, colour].
struct Gradient {
    struct ColorKey {
        Color Value;
        float Time = 0;
    };
    struct AlphaKey {
        float Value = 1;
        float Time = 0;
    };

    static Gradient Solid(Color color) { return {{{color, 0}}, {{color.A, 0}}}; }

    /// White without keys.
    Color Evaluate(float time) const;

    std::vector<ColorKey> ColorKeys;  ///< In rising time.
    std::vector<AlphaKey> AlphaKeys;  ///< In rising time.
    bool IsStepped = false;           ///< Gives the next key's value in place of a blend.
};

}  // namespace Engine
