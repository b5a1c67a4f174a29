/*
 * Ties C++ types to their JSON form by specialising Codec, chosen at compile time from the type of
 * the value. Read fills a value that exists already, and Write, where a type has one, hands it to
 * the writer. Containers pass their items back to the reader or writer, so supported types can be
 * nested. Enums and vectors share functions that are not templates, which keeps their rules the
 * same for every type.
 */
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/Curve.h"
#include "engine/base/Enum.h"

namespace Engine {

// bool is also a std::integral type; this full specialisation wins over the one for integers, so
// that it is held as true or false and not as a number.
template <>
struct Codec<bool> {
    static void Read(const JsonReader& source, bool& value) { value = source.Bool(); }
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
};

template <std::integral T>
struct Codec<T> {
    static void Read(const JsonReader& source, T& value) {
        using Limits = std::numeric_limits<T>;
        // The reader's limits are signed 64-bit numbers, so the largest value is capped to fit:
        // 255 for an 8-bit unsigned type, INT64_MAX for a 64-bit unsigned one.
        const auto max = static_cast<std::int64_t>(std::min<std::uint64_t>(Limits::max(), INT64_MAX));
        value = static_cast<T>(source.Integer(Limits::min(), max));
    }
    static void Write(JsonWriter& writer, T value) { writer.Integer(static_cast<std::int64_t>(value)); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const JsonReader& source, T& value) {
        constexpr double Largest = std::numeric_limits<T>::max();
        // Clamped before the cast, as converting a double beyond the range of T is undefined. For
        // a float, 1e300 becomes the largest float.
        value = static_cast<T>(std::clamp(source.Number(), -Largest, Largest));
    }
    static void Write(JsonWriter& writer, T value) { writer.Number(value); }
};

template <>
struct Codec<std::string> {
    static void Read(const JsonReader& source, std::string& value) { value = source.Text(); }
    static void Write(JsonWriter& writer, const std::string& value) { writer.Text(value); }
};

int ReadEnum(const JsonReader& source, const EnumTable& table);
int ReadEnumName(const JsonReader& place, std::string_view name, const EnumTable& table);

/// Read from a name, a number, or a list of flags; written as its number.
template <NamedEnum T>
struct Codec<T> {
    static void Read(const JsonReader& source, T& value) {
        // The result need not be a member: joined flags, or a number from saved data, pass through
        // the cast as they are.
        value = static_cast<T>(ReadEnum(source, EnumTable::Of<T>()));
    }
    // A number can also hold joined flags, which have no single name.
    static void Write(JsonWriter& writer, T value) { writer.Integer(static_cast<int>(value)); }
};

void ReadComponents(const JsonReader& source, std::span<float> components);

/// A list of numbers, or one number for all components.
template <glm::length_t Count>
struct Codec<glm::vec<Count, float>> {
    static void Read(const JsonReader& source, glm::vec<Count, float>& value) {
        // Views the vector as an array from its first component, which relies on the components
        // lying next to each other in memory.
        ReadComponents(source, std::span(&value.x, Count));
    }
    static void Write(JsonWriter& writer, const glm::vec<Count, float>& value) {
        writer.Write(std::vector(&value.x, &value.x + Count));
    }
};

/// [minX, minY, maxX, maxY].
template <>
struct Codec<Rect> {
    static void Read(const JsonReader& source, Rect& rect) {
        // Going by way of Vec4 brings its rules along: one number fills all four, so both corners
        // become the same point.
        const Vec4 corners = source.As<Vec4>();
        rect = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
};

/// Euler angles.
template <>
struct Codec<Quat> {
    static void Read(const JsonReader& source, Quat& value) { value = Euler(source.As<Vec3>()); }
    static void Write(JsonWriter& writer, Quat value) { writer.Write(EulerAngles(value)); }
};

/// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
template <>
struct Codec<Color> {
    static void Read(const JsonReader& source, Color& value);
    static void Write(JsonWriter& writer, Color value) { writer.Text(value.ToHex()); }
};

template <>
struct Codec<Curve> {
    static void Read(const JsonReader& source, Curve& curve);
};

template <>
struct Codec<Gradient> {
    static void Read(const JsonReader& source, Gradient& gradient);
};

template <class T>
struct Codec<std::vector<T>> {
    // The old items are dropped and each new one is read from scratch, unlike a map, which keeps
    // its entries.
    static void Read(const JsonReader& source, std::vector<T>& list) {
        list.clear();
        for (const JsonReader& item : source.Items()) list.push_back(item.As<T>());
    }
    static void Write(JsonWriter& writer, const std::vector<T>& list) {
        writer.BeginList();
        for (const T& item : list) writer.Write(item);
        writer.EndList();
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const JsonReader& source, std::optional<T>& value) {
        if (source.IsNull()) return value.reset();
        // A value that is there already is read into, not replaced, so a record keeps the fields
        // that the JSON does not mention. Only an empty optional starts from a fresh T.
        if (!value) value = T{};
        source.ReadInto(*value);
    }
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        value ? writer.Write(*value) : writer.Null();
    }
};

/// An object whose keys are texts or enum names. Reading adds to the entries that are there.
template <class Key, class Value, class Compare>
struct Codec<std::map<Key, Value, Compare>> {
    static void Read(const JsonReader& source, std::map<Key, Value, Compare>& map) {
        for (const auto& [name, member] : source.Members()) {
            if constexpr (NamedEnum<Key>) {
                // The subscript finds the entry or makes a default one, which is then read into.
                // An unknown name is reported at the member it belongs to.
                member.ReadInto(map[static_cast<Key>(ReadEnumName(member, name, EnumTable::Of<Key>()))]);
            } else {
                member.ReadInto(map[Key(name)]);
            }
        }
    }
    static void Write(JsonWriter& writer, const std::map<Key, Value, Compare>& map) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            if constexpr (NamedEnum<Key>) {
                // JSON keys must be texts, so an enum is written by name here, though as a number
                // elsewhere.
                writer.Key(NameOf(key));
            } else {
                writer.Key(key);
            }
            writer.Write(value);
        }
        writer.EndObject();
    }
};

}  // namespace Engine
