/*
 * Draws start colours and reads the range types from JSON. For floats, counts and colours the JSON
 * type picks the form: a plain value becomes a constant range, and anything else must have exactly
 * the expected items or member. A curve vector has only the long form, three items. Wrong input is
 * reported through `Fail` on the reader at fault.
 */
#include "engine/particles/Ranges.h"

#include "engine/assets/Codecs.h"

namespace Engine {
namespace {

std::pair<JsonReader, JsonReader> Pair(const JsonReader& source) {
    std::vector<JsonReader> items = source.Items();
    // The indexing below relies on `Fail` not returning.
    if (items.size() != 2) source.Fail("expected a number or [min, max]");
    return {items[0], items[1]};
}

}  // namespace

Color ColorRange::Draw(Random& random) const {
    switch (Kind) {
        case Mode::Between: return LerpUnclamped(A, B, random.Value());
        case Mode::Gradient: return Colors.Evaluate(random.Value());
        case Mode::Constant: break;
    }
    // A constant colour gets here without using the generator, so it does not shift later draws.
    return A;
}

void Codec<FloatRange>::Read(const JsonReader& source, FloatRange& range) {
    if (source.IsNumber()) {
        range = FloatRange::Constant(source.As<float>());
        return;
    }
    const auto [min, max] = Pair(source);
    range = {min.As<float>(), max.As<float>()};
}

void Codec<CountRange>::Read(const JsonReader& source, CountRange& range) {
    if (source.IsNumber()) {
        // With both ends equal, `Draw` returns the count without a random draw.
        range.Min = range.Max = static_cast<int>(source.Integer(0, 100000));
        return;
    }
    const auto [min, max] = Pair(source);
    range = {static_cast<int>(min.Integer(0, 100000)), static_cast<int>(max.Integer(0, 100000))};
    // Equal ends pass: [20, 20] acts as a plain 20, while [30, 20] fails.
    if (range.Max < range.Min) source.Fail("the largest count is below the smallest");
}

void Codec<ColorRange>::Read(const JsonReader& source, ColorRange& range) {
    if (!source.IsObject()) {
        range = ColorRange::Constant(source.As<Color>());
        return;
    }
    const std::vector<std::pair<std::string_view, JsonReader>> members = source.Members();
    // Exactly one member, so the kind is unambiguous and `front()` has something to return.
    if (members.size() != 1) source.Fail("expected a colour, {\"Between\": [a, b]} or {\"Gradient\": gradient}");
    const auto& [kind, value] = members.front();
    if (kind == "Between") {
        const std::vector<JsonReader> items = value.Items();
        if (items.size() != 2) value.Fail("expected two colours");
        range = ColorRange::Between(items[0].As<Color>(), items[1].As<Color>());
    } else if (kind == "Gradient") {
        range = ColorRange::FromGradient(value.As<Gradient>());
    } else {
        source.Fail(fmt::format("\"{}\" is neither Between nor Gradient", kind));
    }
}

void Codec<CurveVector>::Read(const JsonReader& source, CurveVector& curves) {
    const std::vector<JsonReader> items = source.Items();
    if (items.size() != 3) source.Fail("expected [x, y, z], each a curve or a number");
    curves = {items[0].As<Curve>(), items[1].As<Curve>(), items[2].As<Curve>()};
}

}  // namespace Engine
