#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class JsonReader;

/// What an expression can name: parameters, `let` values, `i` and `count`.
using ExpressionNames = std::map<std::string, nlohmann::ordered_json, std::less<>>;

/// Works out a text that starts with "=" (see docs/content.md); any other value stays as it is. Fails at the
/// value's place.
nlohmann::ordered_json Evaluate(const JsonReader& source, const ExpressionNames& names);
/// The same for the texts inside lists and objects, member names excepted.
nlohmann::ordered_json EvaluateAll(const JsonReader& source, const ExpressionNames& names);

/// Whether `if` lets an object be made.
bool IsTrue(const JsonReader& evaluated);

}  // namespace Engine
