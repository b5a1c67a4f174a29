#pragma once

#include <memory>
#include <string>

#include "engine/assets/Json.h"

namespace Testing {

/// A record read from JSON text, with its limits checked.
template <class T>
std::shared_ptr<T> ReadRecord(const std::string& json) {
    auto record = std::make_shared<T>();
    Engine::JsonReader::Parse(json, "test").ReadInto(*record);
    return record;
}

}  // namespace Testing
