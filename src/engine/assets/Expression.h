#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class JsonReader;

/// What an expression can name: parameters, `let` values, `i` and `count`. Copies are independent.
class ExpressionNames {
public:
    ExpressionNames();
    ExpressionNames(const ExpressionNames& other);
    ExpressionNames& operator=(const ExpressionNames& other);
    ExpressionNames(ExpressionNames&& other) noexcept;
    ExpressionNames& operator=(ExpressionNames&& other) noexcept;
    ~ExpressionNames();

    /// Keeps a value that has been worked out already.
    void Set(const std::string& name, const JsonReader& value);
    void SetNumber(const std::string& name, double value);
    const nlohmann::ordered_json* Find(std::string_view name) const;

    /// Works out each text that starts with "=" (see docs/content.md), in lists and objects too but never in member
    /// names; the result keeps the place of `source` for messages. Fails at that place.
    JsonReader Worked(const JsonReader& source) const;

private:
    struct Values;
    std::unique_ptr<Values> _values;
};

/// Whether `if` lets an object be made.
bool IsTrue(const JsonReader& worked);

}  // namespace Engine
