#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Codecs.h"

/// Fields of a described record reached by their stored names, for tools. A method cannot be found by name here.
namespace CodeBase::ReflectionExtensions {

/// The field's value as `Value`, or nothing when the record has no field of that name.
template <class Value, Engine::Described T>
std::optional<Value> GetFieldValue(const T& record, std::string_view name) {
    const Engine::JsonReader stored =
        Engine::JsonReader::Parse(Engine::WriteJson(record), "a record", Engine::Strictness::Lenient);
    const std::optional<Engine::JsonReader> field = stored.Find(name);
    if (!field) return std::nullopt;
    return field->As<Value>();
}

/// Sets the field when the record has one of that name, and otherwise does nothing.
template <Engine::Described T, class Value>
void SetFieldValue(T& record, std::string_view name, const Value& value) {
    Engine::JsonWriter writer;
    writer.BeginObject();
    writer.Key(name);
    writer.Write(value);
    writer.EndObject();
    const Engine::JsonReader source =
        Engine::JsonReader::Parse(writer.Result(), "a field", Engine::Strictness::Lenient);
    Engine::Fields<T>::Table().Read(source, &record);
}

}  // namespace CodeBase::ReflectionExtensions
