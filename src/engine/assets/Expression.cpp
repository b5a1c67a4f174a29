/*
 * Works out the texts that start with "=" anywhere in a JSON tree and puts their results in their
 * place. ExpressionNames holds the values an expression may name, and these must be set before
 * Worked is called. Worked walks the tree and gives each such text to a Parser, which computes
 * while it reads and looks names up in the same object. Values stay JSON throughout, so an
 * expression can yield a list or a record as well as a number. The parser throws plain errors, to
 * which the place in the content is added on the way out.
 */
#include "engine/assets/Expression.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace Engine {
namespace {

using Value = nlohmann::ordered_json;

/// Reads and works out one expression in one pass, without a tree.
class Parser {
public:
    Parser(std::string_view text, const ExpressionNames& names) : _text(text), _names(names) {}

    // The text must be used up: "1 2" stops after the 1 and fails on the rest.
    Value Whole() {
        Value result = Conditional();
        Skip();
        if (_at < _text.size()) throw Error("unexpected \"{}\"", _text.substr(_at));
        return result;
    }

private:
    // Binds loosest of all. Without a tree, both branches have to be worked out to get past them,
    // so an error in the branch not chosen fails too. Chains group to the right: a ? b : c ? d :
    // e.
    Value Conditional() {
        Value condition = Comparison();
        if (!Take("?")) return condition;
        const bool isTrue = Truth(condition);
        Value yes = Conditional();
        if (!Take(":")) throw Error("expected \":\"");
        Value no = Conditional();
        return isTrue ? yes : no;
    }

    Value Comparison() {
        Value left = Sum();
        // Equality takes values of any kind, the others only numbers. At most one comparison is
        // read at a level: 1 < 2 < 3 leaves "< 3" unread and fails, unless brackets are used.
        for (const std::string_view op : {"==", "!=", "<=", ">=", "<", ">"}) {
            if (!Take(op)) continue;
            const Value right = Sum();
            if (op == "==") return left == right;
            if (op == "!=") return left != right;
            const double a = NumberOf(left);
            const double b = NumberOf(right);
            return op == "<=" ? a <= b : op == ">=" ? a >= b : op == "<" ? a < b : a > b;
        }
        return left;
    }

    Value Sum() {
        Value left = Product();
        while (true) {
            if (Take("+")) {
                const Value right = Product();
                // One text is enough to make the sum a text. As it runs from left to right, 1 + 2
                // + 'a' gives "3a", but 'a' + 1 + 2 gives "a12".
                if (left.is_string() || right.is_string()) {
                    left = TextOf(left) + TextOf(right);
                } else {
                    left = Checked(NumberOf(left) + NumberOf(right));
                }
            } else if (Take("-")) {
                left = Checked(NumberOf(left) - NumberOf(Product()));
            } else {
                return left;
            }
        }
    }

    Value Product() {
        Value left = Unary();
        while (true) {
            if (Take("*")) {
                left = Checked(NumberOf(left) * NumberOf(Unary()));
            } else if (Take("/") || Take("%")) {
                // The operator is the character just taken. It must be looked at before the
                // divisor is read, which moves `_at` on.
                const bool isDivision = _text[_at - 1] == '/';
                const double divisor = NumberOf(Unary());
                if (divisor == 0) throw Error("division by 0");
                const double dividend = NumberOf(left);
                // The remainder has the sign of the dividend: -7 % 3 is -1.
                left = Checked(isDivision ? dividend / divisor : std::fmod(dividend, divisor));
            } else {
                return left;
            }
        }
    }

    Value Unary() {
        // The minus is applied after any index, so -list[0] negates the item.
        if (Take("-")) return Checked(-NumberOf(Unary()));
        Value value = Primary();
        while (Take("[")) {
            const double index = NumberOf(Conditional());
            if (!Take("]")) throw Error("expected \"]\"");
            if (!value.is_array() || value.empty()) throw Error("only a list that is not empty has items");
            const auto size = static_cast<double>(value.size());
            // An index wraps round instead of failing. In a list of 3, 4 gives item 1, and 1.7 is
            // floored to 1. For -1 the remainder is -1, and adding 3 makes it 2, the last item.
            double wrapped = std::fmod(std::floor(index), size);
            if (wrapped < 0) wrapped += size;
            // The item is copied out first, since it lives in the list that is being overwritten.
            value = Value(value[static_cast<std::size_t>(wrapped)]);
        }
        return value;
    }

    Value Primary() {
        Skip();
        if (Take("(")) {
            Value inner = Conditional();
            if (!Take(")")) throw Error("expected \")\"");
            return inner;
        }
        // Take has passed over spaces even though it took nothing, so `_at` is at the first
        // character of the value.
        if (_at < _text.size() && _text[_at] == '\'') return Quoted();
        if (_at < _text.size() && (std::isdigit(static_cast<unsigned char>(_text[_at])) || _text[_at] == '.')) {
            return Number();
        }
        // Digits were handled above, so no name can begin with one. There are no literals for true
        // and false; they would be looked up like other names.
        const std::string_view name = Name();
        if (name.empty() && _at < _text.size()) throw Error("unexpected \"{}\"", _text.substr(_at));
        if (name.empty()) throw Error("a value is missing");
        // A name before a bracket is a function, even if a value is called the same.
        if (Take("(")) return Call(name);
        const Value* found = _names.Find(name);
        if (!found) throw Error("nothing is called \"{}\"", name);
        return *found;
    }

    // Starts behind the opening bracket and works out all arguments before it looks at which
    // function is meant.
    Value Call(std::string_view function) {
        std::vector<Value> arguments;
        if (!Take(")")) {
            do arguments.push_back(Conditional());
            while (Take(","));
            if (!Take(")")) throw Error("expected \")\"");
        }
        const auto expect = [&](std::size_t count) {
            if (arguments.size() != count) throw Error("{} takes {} values", function, count);
        };
        const auto number = [&](std::size_t index) { return NumberOf(arguments[index]); };
        if (function == "min" || function == "max") {
            if (arguments.empty()) throw Error("{} needs a value", function);
            double result = number(0);
            for (std::size_t k = 1; k < arguments.size(); ++k) {
                result = function == "min" ? std::min(result, number(k)) : std::max(result, number(k));
            }
            return result;
        }
        if (function == "lerp") {
            expect(3);
            return Checked(Lerp(number(0), number(1), static_cast<float>(number(2))));
        }
        if (function == "length") {
            expect(1);
            if (!arguments[0].is_array() && !arguments[0].is_string()) throw Error("length needs a list or a text");
            return arguments[0].size();
        }
        // The functions from here on take exactly one number.
        expect(1);
        const double x = number(0);
        if (function == "abs") return std::abs(x);
        if (function == "floor") return std::floor(x);
        if (function == "ceil") return std::ceil(x);
        if (function == "round") return std::round(x);
        // The root of a negative number is NaN, which Checked turns into an error.
        if (function == "sqrt") return Checked(std::sqrt(x));
        if (function == "sin") return std::sin(x * Deg2Rad);
        if (function == "cos") return std::cos(x * Deg2Rad);
        if (function == "noise") return Noise(x);
        throw Error("there is no function \"{}\"", function);
    }

    /// The same number in 0..1 for the same seed, on every machine.
    static double Noise(double seed) {
        // Seeds are told apart to a thousandth: 0.5 and 0.5004 both become 500. The step through a
        // signed integer is for negative seeds, as casting a negative double straight to unsigned
        // is undefined.
        auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(seed * 1000)));
        bits += 0x9E3779B97F4A7C15ull;
        // Unsigned arithmetic wraps in the same way everywhere, which keeps the result equal
        // across machines.
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
        bits ^= bits >> 31;
        // The shift leaves 53 bits, which a double holds exactly. Their largest value is one less
        // than the divisor, so the result can be 0 but never reaches 1.
        return static_cast<double>(bits >> 11) / 9007199254740992.0;
    }

    Value Quoted() {
        // There is no escape, so the next quote ends the text and a text cannot contain one.
        const std::size_t end = _text.find('\'', _at + 1);
        if (end == std::string_view::npos) throw Error("a text is not closed");
        std::string text(_text.substr(_at + 1, end - _at - 1));
        _at = end + 1;
        return text;
    }

    Value Number() {
        std::size_t end = _at;
        while (end < _text.size() && (std::isdigit(static_cast<unsigned char>(_text[end])) || _text[end] == '.')) ++end;
        // strtod needs a terminated string, which a view does not promise.
        const std::string digits(_text.substr(_at, end - _at));
        char* stop = nullptr;
        const double value = std::strtod(digits.c_str(), &stop);
        // The loop above gathers any mix of digits and dots, and this rejects the bad ones: 1.2.3
        // stops at the second dot. Exponents are not read, so 1e5 ends after the 1.
        if (stop != digits.c_str() + digits.size()) throw Error("\"{}\" is not a number", digits);
        _at = end;
        return value;
    }

    std::string_view Name() {
        const std::size_t start = _at;
        while (_at < _text.size() && (std::isalnum(static_cast<unsigned char>(_text[_at])) || _text[_at] == '_')) ++_at;
        return _text.substr(start, _at - start);
    }

    // Spaces are skipped whether or not the token follows, but nothing else is used up on failure.
    // That lets callers try one token after another.
    bool Take(std::string_view token) {
        Skip();
        if (!_text.substr(_at).starts_with(token)) return false;
        // "<" must not take the start of "<=", nor "=" of "==".
        const bool isComparison = token == "<" || token == ">";
        if (isComparison && _at + 1 < _text.size() && _text[_at + 1] == '=') return false;
        _at += token.size();
        return true;
    }

    void Skip() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at]))) ++_at;
    }

    static bool Truth(const Value& value) {
        if (value.is_boolean()) return value.get<bool>();
        if (value.is_number()) return value.get<double>() != 0;
        throw Error("{} is neither true nor false", value.dump());
    }

    // A boolean is no number here, so a comparison cannot be added to anything but a text.
    static double NumberOf(const Value& value) {
        if (!value.is_number()) throw Error("{} is not a number", value.dump());
        return value.get<double>();
    }

    static std::string TextOf(const Value& value) {
        if (value.is_string()) return value.get<std::string>();
        if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
        if (value.is_number()) {
            const double number = value.get<double>();
            // Numbers in expressions are doubles, so a whole one is turned into an integer to
            // print without a fraction: 3.0 gives "3", 2.5 stays "2.5". The limit keeps the cast
            // within 64 bits.
            return number == std::trunc(number) && std::abs(number) < 1e15 ? fmt::format("{}", std::int64_t(number))
                                                                           : fmt::format("{}", number);
        }
        return value.dump();
    }

    // Catches infinity and NaN at the step that makes them, as JSON has no way to write either.
    static double Checked(double value) {
        if (!std::isfinite(value)) throw Error("the result is not a finite number");
        return value;
    }

    // The text and the names are only referred to, so both must outlive the parser.
    std::string_view _text;
    const ExpressionNames& _names;
    // The next character to read. It never moves back and never passes the end of the text, which
    // substr relies on.
    std::size_t _at = 0;
};

Value Evaluate(const JsonReader& source, const ExpressionNames& names) {
    if (!source.IsText() || !source.Text().starts_with('=')) return source.Tree();
    const std::string_view text = source.Text();
    // A doubled sign stands for a text that really begins with one: "==x" gives "=x", while "=1 +
    // 2" gives 3.
    if (text.starts_with("==")) return std::string(text.substr(1));
    try {
        return Parser(text.substr(1), names).Whole();
    } catch (const DataError&) {
        // This handler has to come before the general one, so that an error of this type goes on
        // unchanged.
        throw;
    } catch (const Error& error) {
        source.Fail(fmt::format("in \"{}\": {}", text, error.what()));
    }
}

// Results are not worked out again: if a name holds a text that starts with "=", that text is
// returned as it is.
Value EvaluateAll(const JsonReader& source, const ExpressionNames& names) {
    if (source.IsList()) {
        Value list = Value::array();
        for (const JsonReader& item : source.Items()) list.push_back(EvaluateAll(item, names));
        return list;
    }
    if (source.IsObject()) {
        Value object = Value::object();
        for (const auto& [name, member] : source.Members()) object[std::string(name)] = EvaluateAll(member, names);
        return object;
    }
    return Evaluate(source, names);
}

}  // namespace

struct ExpressionNames::Values {
    // The transparent comparison lets Find search by a string_view without building a string.
    std::map<std::string, Value, std::less<>> ByName;
};

ExpressionNames::ExpressionNames() : _values(std::make_unique<Values>()) {}
ExpressionNames::ExpressionNames(const ExpressionNames& other) : _values(std::make_unique<Values>(*other._values)) {}
// Copies the contents, so both sides must own their values; one that was moved from does not.
ExpressionNames& ExpressionNames::operator=(const ExpressionNames& other) {
    *_values = *other._values;
    return *this;
}
// Moving hands over the pointer and leaves the other without values. These members are defaulted
// here because deleting Values needs its full definition.
ExpressionNames::ExpressionNames(ExpressionNames&& other) noexcept = default;
ExpressionNames& ExpressionNames::operator=(ExpressionNames&& other) noexcept = default;
ExpressionNames::~ExpressionNames() = default;

void ExpressionNames::Set(const std::string& name, const JsonReader& value) { _values->ByName[name] = value.Tree(); }

void ExpressionNames::SetNumber(const std::string& name, double value) { _values->ByName[name] = value; }

// The pointer refers into the map, where adding other names does not disturb it, but setting the
// same name changes what it points to.
const Value* ExpressionNames::Find(std::string_view name) const {
    const auto found = _values->ByName.find(name);
    return found == _values->ByName.end() ? nullptr : &found->second;
}

JsonReader ExpressionNames::Worked(const JsonReader& source) const {
    return source.Replaced(EvaluateAll(source, *this));
}

// Follows the same rule as a condition within an expression: a number is true unless it is 0, and
// texts, lists and null fail.
bool IsTrue(const JsonReader& worked) {
    if (worked.IsBool()) return worked.Bool();
    if (worked.IsNumber()) return worked.Number() != 0;
    worked.Fail("expected true, false or a number");
}

}  // namespace Engine
