#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Codecs.h"

/// Records to text or bytes and back, through the description of their stored fields.
namespace CodeBase::SerializationExtensions {

/// Compact JSON: one member per stored field in declaration order, enums as numbers.
template <class T>
std::string ToJson(const T& record) {
    return Engine::WriteJson(record);
}

/// A new record read from saved text: members are matched by name, and those it does not have are skipped.
/// Throws an `Engine::DataError`, naming `source`, for text that is not JSON or does not fit the record.
template <class T>
T FromJson(std::string_view json, std::string source = "JSON text") {
    return Engine::JsonReader::Parse(json, std::move(source), Engine::Strictness::Lenient).As<T>();
}

/// `defaultObject` for an empty text or a JSON null, else as above.
template <class T>
T FromJson(std::string_view json, T defaultObject, std::string source = "JSON text") {
    if (json.empty()) return defaultObject;
    const Engine::JsonReader reader = Engine::JsonReader::Parse(json, std::move(source), Engine::Strictness::Lenient);
    return reader.IsNull() ? defaultObject : reader.As<T>();
}

/// A tag and the size of the text, then the record's JSON text. Nothing but the fields that the record describes
/// can be read back from it.
std::vector<std::uint8_t> ToBytes(std::string_view json);
/// The JSON text inside such bytes; throws an `Engine::DataError` for bytes of any other shape.
std::string JsonOfBytes(const std::vector<std::uint8_t>& bytes);

template <class T>
std::vector<std::uint8_t> ToByteArray(const T& record) {
    return ToBytes(ToJson(record));
}

template <class T>
T ToObject(const std::vector<std::uint8_t>& arrBytes) {
    return FromJson<T>(JsonOfBytes(arrBytes), "stored bytes");
}

}  // namespace CodeBase::SerializationExtensions
