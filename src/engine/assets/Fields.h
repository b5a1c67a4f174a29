#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"

namespace Engine {

/// How a type is read from JSON and written to it. Codecs.h has the common ones; specialise it for another with
/// `static void Read(const JsonReader&, T&)` and, if it is ever saved, `static void Write(JsonWriter&, const T&)`.
template <class T>
struct Codec;

[[noreturn]] void ThrowNotWritable();

template <class T>
void JsonReader::ReadInto(T& value) const {
    Codec<T>::Read(*this, value);
}

template <class T>
T JsonReader::As() const {
    T value{};
    ReadInto(value);
    return value;
}

template <class T>
void JsonWriter::Write(const T& value) {
    if constexpr (requires { Codec<T>::Write(*this, value); }) {
        Codec<T>::Write(*this, value);
    } else {
        ThrowNotWritable();
    }
}

/// The untyped half of `Fields`.
class FieldTable {
public:
    /// Sets the members that the JSON object has; the rest keep their values.
    void Read(const JsonReader& source, void* record) const;
    void Write(JsonWriter& writer, const void* record) const;

protected:
    struct Field {
        std::string_view Name;
        std::function<void(const JsonReader&, void*)> Read;
        std::function<void(JsonWriter&, void*)> Write;
    };

    std::vector<Field> _fields;
};

/// The stored fields of a component or record, listed once in its `static void Describe(Fields<T>&)`.
/// Limits go in an optional `void Validate(const JsonReader& source) const`, which runs after reading.
template <class T>
class Fields : public FieldTable {
public:
    static const Fields& Table() {
        static const Fields table = [] {
            Fields fields;
            if constexpr (requires { T::Describe(fields); }) {
                T::Describe(fields);
            } else if constexpr (requires { &T::Describe; }) {
                fields.Inherit(&T::Describe);
            }
            return fields;
        }();
        return table;
    }

    template <class Value, class Owner>
    Fields& operator()(std::string_view name, Value Owner::* member) {
        const auto in = [member](void* record) -> Value& { return static_cast<T*>(record)->*member; };
        _fields.push_back({name, [in](const JsonReader& source, void* record) { source.ReadInto(in(record)); },
                           [in](JsonWriter& writer, void* record) { writer.Write(in(record)); }});
        return *this;
    }

    /// Adds the fields of a base class.
    template <class Base>
    Fields& Include() {
        const auto base = [](void* record) { return static_cast<Base*>(static_cast<T*>(record)); };
        for (const Field& field : Fields<Base>::Table()._fields) {
            _fields.push_back({field.Name,
                               [&field, base](const JsonReader& source, void* at) { field.Read(source, base(at)); },
                               [&field, base](JsonWriter& writer, void* at) { field.Write(writer, base(at)); }});
        }
        return *this;
    }

private:
    template <class>
    friend class Fields;

    template <class Base>
    void Inherit(void (*)(Fields<Base>&)) {
        Include<Base>();
    }
};

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
void ValidateFields(const T& record, const JsonReader& source) {
    if constexpr (requires { record.Validate(source); }) record.Validate(source);
}

template <Described T>
struct Codec<T> {
    static void Read(const JsonReader& source, T& record) {
        Fields<T>::Table().Read(source, &record);
        ValidateFields(record, source);
    }
    static void Write(JsonWriter& writer, const T& record) { Fields<T>::Table().Write(writer, &record); }
};

template <class T>
std::string WriteJson(const T& value, JsonLayout layout = JsonLayout::Compact) {
    JsonWriter writer(layout);
    writer.Write(value);
    return writer.Result();
}

}  // namespace Engine
