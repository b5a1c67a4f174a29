/*
 * Reads the types whose content may take more than one form: enums, vectors, colours, curves and
 * gradients. Each function first looks at the kind of JSON it was given, picks a form by that, and
 * reports bad input through the reader nearest to it, so that the message names the right place.
 * The code after a call of Fail counts on it not returning. Strictness decides whether unknown
 * enum numbers and short lists pass.
 */
#include "engine/assets/Codecs.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace Engine {
namespace {

std::string NamesOf(const EnumTable& table) {
    std::string names;
    for (const EnumTable::Member& member : table.Members())
        names += (names.empty() ? "" : ", ") + std::string(member.Name);
    return names;
}

float ReadFloat(const JsonReader& source) { return source.As<float>(); }

// Sorts by shape only: a text counts whether or not it parses, and a list of numbers counts
// whatever its length. [0.5, "#FF0000"] does not, as one item is a text, and so stays free to mean
// a time with its colour.
bool IsColor(const JsonReader& source) {
    if (source.IsText()) return true;
    if (!source.IsList()) return false;
    const std::vector<JsonReader> items = source.Items();
    return !items.empty() && std::ranges::all_of(items, &JsonReader::IsNumber);
}

}  // namespace

// The name is passed apart from `place` because it may be the key of a map entry; `place` then
// serves for strictness and the message.
int ReadEnumName(const JsonReader& place, std::string_view name, const EnumTable& table) {
    if (const std::optional<int> value = table.Find(name)) return *value;
    // Saved data names a value that no member has by its number.
    if (!place.IsStrict()) {
        if (const std::optional<int> number = ParseNumber<int>(name)) return *number;
    }
    place.Fail(fmt::format("\"{}\" is none of {}", name, NamesOf(table)));
}

// A list joins its items by OR: names with the values 1 and 4 give 5, and an empty list gives 0.
// Each item is checked by itself, the joined value is not.
int ReadEnum(const JsonReader& source, const EnumTable& table) {
    if (source.IsText()) return ReadEnumName(source, source.Text(), table);
    if (source.IsList()) {
        int flags = 0;
        for (const JsonReader& item : source.Items()) flags |= ReadEnum(item, table);
        return flags;
    }
    const auto value = static_cast<int>(source.Integer(INT32_MIN, INT32_MAX));
    // A strict number must be the value of one member. With members 1 and 4, a strict 5 fails and
    // has to be written as a list, while saved data may hold it.
    if (source.IsStrict() && !std::ranges::any_of(table.Members(), [value](auto& m) { return m.Value == value; })) {
        source.Fail(fmt::format("{} is none of {}", value, NamesOf(table)));
    }
    return value;
}

void ReadComponents(const JsonReader& source, std::span<float> components) {
    if (source.IsNumber()) {
        std::ranges::fill(components, ReadFloat(source));
        return;
    }
    const std::vector<JsonReader> items = source.Items();
    // Too many items always fail, which keeps the loop below inside the span. Too few pass only
    // when not strict, and the components left over keep their values.
    if (items.size() != components.size() && (source.IsStrict() || items.size() > components.size())) {
        source.Fail(fmt::format("expected {} numbers, or one for all", components.size()));
    }
    for (std::size_t i = 0; i < items.size(); ++i) components[i] = ReadFloat(items[i]);
}

void Codec<Color>::Read(const JsonReader& source, Color& value) {
    if (source.IsText()) {
        const std::optional<Color> parsed = Color::Parse(source.Text());
        if (!parsed) source.Fail(fmt::format("\"{}\" is not a colour like #RRGGBB or #RRGGBBAA", source.Text()));
        value = *parsed;
        return;
    }
    const std::vector<JsonReader> items = source.Items();
    if (items.size() != 3 && items.size() != 4) source.Fail("expected [r, g, b, a]");
    value = {ReadFloat(items[0]), ReadFloat(items[1]), ReadFloat(items[2]),
             items.size() == 4 ? ReadFloat(items[3]) : 1};
}

// The curve is assigned only once all keys have passed, so a failure leaves it as it was.
void Codec<Curve>::Read(const JsonReader& source, Curve& curve) {
    if (source.IsNumber()) {
        curve = Curve::Constant(ReadFloat(source));
        return;
    }
    std::vector<Curve::Key> keys;
    bool hasTangents = false;
    for (const JsonReader& item : source.Items()) {
        const std::vector<JsonReader> parts = item.Items();
        if (parts.size() != 2 && parts.size() != 4) item.Fail("expected [time, value] or [time, value, in, out]");
        // The first key sets the form for the whole list, so there is nothing to compare it with.
        if (!keys.empty() && (parts.size() == 4) != hasTangents) item.Fail("keys mix two forms");
        hasTangents = parts.size() == 4;
        Curve::Key key{ReadFloat(parts[0]), ReadFloat(parts[1])};
        if (hasTangents) key.InTangent = ReadFloat(parts[2]), key.OutTangent = ReadFloat(parts[3]);
        if (!keys.empty() && key.Time <= keys.back().Time) item.Fail("times must rise");
        keys.push_back(key);
    }
    if (hasTangents) {
        curve.Keys = std::move(keys);
        return;
    }
    std::vector<Vec2> points;
    points.reserve(keys.size());
    for (const Curve::Key& key : keys) points.emplace_back(key.Time, key.Value);
    curve = Curve::Linear(points);
}

void Codec<Gradient>::Read(const JsonReader& source, Gradient& gradient) {
    if (IsColor(source)) {
        gradient = Gradient::Solid(source.As<Color>());
        return;
    }
    const std::vector<JsonReader> items = source.Items();
    if (items.empty()) source.Fail("expected a colour, a list of colours or of [time, colour]");
    gradient = {};
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Colours without a time are spread evenly: three get 0, 0.5 and 1. A single one gets 0,
        // which avoids dividing 0 by 0.
        float time = items.size() == 1 ? 0 : static_cast<float>(i) / static_cast<float>(items.size() - 1);
        Color color;
        if (IsColor(items[i])) {
            color = items[i].As<Color>();
        } else {
            const std::vector<JsonReader> pair = items[i].Items();
            if (pair.size() != 2) items[i].Fail("expected [time, colour]");
            time = ReadFloat(pair[0]);
            color = pair[1].As<Color>();
        }
        // Compares with the key before, whether its time was given or spread. Red, [0.2, green],
        // blue gives 0, 0.2 and 1; a time of 0 for green would fail.
        if (i > 0 && time <= gradient.ColorKeys.back().Time) items[i].Fail("times must rise");
        gradient.ColorKeys.push_back({color, time});
        // Every colour adds a key to both lists at the same time, so the two stay equally long.
        gradient.AlphaKeys.push_back({color.A, time});
    }
}

}  // namespace Engine
