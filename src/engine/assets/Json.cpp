/*
 * Parses JSON text into a tree that readers share, and builds JSON text piece by piece. A reader
 * is a small cursor: a shared pointer to the document, a raw pointer to one node, the scope for
 * object references and a place such as `Lamp.items[2]` for messages. Moving to a member or item
 * copies the cursor and lengthens the place, so a failure deep down can still say where it
 * happened. The writer keeps just enough state, `_isFirst`, `_isAfterKey` and `_depth`, to put
 * commas and line breaks in front of whatever comes next.
 */
#include "engine/assets/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Error.h"

namespace Engine {

// Shared by the readers that point into it. They hold raw pointers to nodes of `Tree`, so the tree
// must not change once a reader exists.
struct JsonReader::Document {
    std::string Source;
    Strictness Strictness;
    nlohmann::ordered_json Tree;
};

namespace {

std::string_view KindOf(const nlohmann::ordered_json& node) {
    switch (node.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a truth value";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        // Signed, unsigned and floating numbers are separate node types and all end here.
        default: return "a number";
    }
}

/// Takes nlohmann's "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without its prefix.
std::string_view PlainMessage(std::string_view message) {
    const std::size_t end = message.find("] ");
    return end == std::string_view::npos ? message : message.substr(end + 2);
}

}  // namespace

JsonReader JsonReader::Parse(std::string_view text, std::string source, Strictness strictness) {
    nlohmann::ordered_json tree;
    // Content that writes a member twice would silently lose one of the two.
    std::vector<std::set<std::string>> keys;
    // Keeps one set of names per open object, so `{"a":{"a":1}}` passes while `{"a":1,"a":2}` is
    // refused.
    const auto refuseTwins = [&](int, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed) {
        using Event = nlohmann::ordered_json::parse_event_t;
        if (event == Event::object_start) keys.emplace_back();
        if (event == Event::object_end) keys.pop_back();
        if (event == Event::key && !keys.back().insert(parsed.get<std::string>()).second) {
            throw DataError("{}: the member \"{}\" is written twice", source, parsed.get<std::string>());
        }
        // Returning false would make the parser drop the value from the tree.
        return true;
    };
    try {
        const bool isStrict = strictness == Strictness::Strict;
        using Callback = nlohmann::ordered_json::parser_callback_t;
        // The last argument lets the parser skip comments, so a comment in lenient text is a parse
        // error. Lenient text also gets no callback, and a repeated member passes there.
        tree = nlohmann::ordered_json::parse(text.begin(), text.end(), isStrict ? Callback(refuseTwins) : nullptr, true,
                                             isStrict);
    } catch (const nlohmann::json::exception& error) {
        throw DataError("{}: {}", source, PlainMessage(error.what()));
    }
    return Adopt(std::move(tree), std::move(source), "", strictness);
}

JsonReader JsonReader::Adopt(nlohmann::ordered_json tree, std::string source, std::string place,
                             Strictness strictness) {
    JsonReader reader;
    const auto document = std::make_shared<Document>(Document{std::move(source), strictness, std::move(tree)});
    // The address is taken only after the tree has moved into its shared document; a pointer to
    // the parameter would dangle on return.
    reader._node = &document->Tree;
    reader._document = document;
    reader._place = std::move(place);
    return reader;
}

// Builds a separate document, so readers of the old one see no change. Adopt starts without a
// scope, which is why the three scope fields are copied by hand; without them references below the
// new value could not be resolved.
JsonReader JsonReader::Replaced(nlohmann::ordered_json tree) const {
    JsonReader reader = Adopt(std::move(tree), _document->Source, _place, _document->Strictness);
    reader._self = _self;
    reader._root = _root;
    reader._isSceneScope = _isSceneScope;
    return reader;
}

JsonReader JsonReader::Without(std::string_view member) const {
    if (!IsObject() || !_node->contains(member)) return *this;
    // The tree is shared and const, so the member is removed from a deep copy. When there is
    // nothing to remove, the early return above avoids that copy.
    nlohmann::ordered_json rest = *_node;
    rest.erase(rest.find(member));
    return Replaced(std::move(rest));
}

JsonReader JsonReader::WithPlace(std::string place) const {
    JsonReader reader = *this;
    reader._place = std::move(place);
    return reader;
}

const std::string& JsonReader::Source() const { return _document->Source; }

bool JsonReader::IsNull() const { return _node->is_null(); }
bool JsonReader::IsBool() const { return _node->is_boolean(); }
bool JsonReader::IsNumber() const { return _node->is_number(); }
bool JsonReader::IsText() const { return _node->is_string(); }
bool JsonReader::IsList() const { return _node->is_array(); }
bool JsonReader::IsObject() const { return _node->is_object(); }
bool JsonReader::IsStrict() const { return _document->Strictness == Strictness::Strict; }

bool JsonReader::Bool() const {
    if (!IsBool()) Fail(fmt::format("expected true or false, not {}", KindOf(*_node)));
    return _node->get<bool>();
}

double JsonReader::Number() const {
    if (!IsNumber()) Fail(fmt::format("expected a number, not {}", KindOf(*_node)));
    // Whole numbers convert too, so 3 reads as 3.0; beyond 2^53 neighbouring integers can become
    // the same double.
    return _node->get<double>();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    if (!IsNumber()) Fail(fmt::format("expected a whole number, not {}", KindOf(*_node)));
    // This test has to come first, because `is_number_integer` is also true for unsigned nodes,
    // and a value above INT64_MAX would turn negative if fetched as signed.
    if (_node->is_number_unsigned()) {
        const auto value = _node->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(max)) return static_cast<std::int64_t>(value);
        if (IsStrict()) Fail(fmt::format("{} is not in {}..{}", value, min, max));
        return max;
    }
    // Negative whole numbers arrive here. With a minimum of 0, -5 fails when strict and becomes 0
    // when lenient.
    if (_node->is_number_integer()) {
        const auto value = _node->get<std::int64_t>();
        if (IsStrict() && (value < min || value > max)) Fail(fmt::format("{} is not in {}..{}", value, min, max));
        return std::clamp(value, min, max);
    }
    // Text such as 3.0 or 1e3 is stored as floating point although its value is whole. Strict
    // reading accepts both and refuses 2.5.
    const double value = _node->get<double>();
    if (IsStrict() && value != std::trunc(value)) Fail(fmt::format("{} is not a whole number", value));
    const double low = static_cast<double>(min);
    const double high = static_cast<double>(max);
    if (IsStrict() && (value < low || value > high)) Fail(fmt::format("{} is not in {}..{}", value, min, max));
    // Doubles near INT64_MAX round up past it, so the top end is compared before converting.
    if (value >= high) return max;
    // Both ends are settled before the cast, since converting a double that does not fit the
    // integer is undefined. The cast drops the fraction, so a lenient 2.9 gives 2 and -2.9 gives
    // -2.
    if (value <= low) return min;
    return static_cast<std::int64_t>(value);
}

const std::string& JsonReader::Text() const {
    if (!IsText()) Fail(fmt::format("expected a text, not {}", KindOf(*_node)));
    // The reference points into the document, so it holds only while some reader keeps that
    // document alive.
    return _node->get_ref<const std::string&>();
}

std::vector<JsonReader> JsonReader::Items() const {
    if (!IsList()) Fail(fmt::format("expected a list, not {}", KindOf(*_node)));
    std::vector<JsonReader> items;
    items.reserve(_node->size());
    for (std::size_t i = 0; i < _node->size(); ++i) items.push_back(At((*_node)[i], fmt::format("{}[{}]", _place, i)));
    return items;
}

// The names are views into the tree's own keys; keep one of the readers for as long as a name is
// used.
std::vector<std::pair<std::string_view, JsonReader>> JsonReader::Members() const {
    if (!IsObject()) Fail(fmt::format("expected an object, not {}", KindOf(*_node)));
    std::vector<std::pair<std::string_view, JsonReader>> members;
    members.reserve(_node->size());
    for (const auto& [name, value] : _node->items()) {
        members.emplace_back(name, At(value, _place.empty() ? name : _place + "." + name));
    }
    return members;
}

std::optional<JsonReader> JsonReader::Find(std::string_view member) const {
    if (!IsObject()) Fail(fmt::format("expected an object, not {}", KindOf(*_node)));
    const auto found = _node->find(member);
    // Only an absent name gives nullopt; a member that holds null is found like any other.
    if (found == _node->end()) return std::nullopt;
    return At(*found, _place.empty() ? std::string(member) : fmt::format("{}.{}", _place, member));
}

JsonReader JsonReader::operator[](std::string_view member) const {
    std::optional<JsonReader> found = Find(member);
    // The message carries the place of the enclosing object, since the missing member has none:
    // `Lamp: size is missing`.
    if (!found) Fail(fmt::format("{} is missing", member));
    return *std::move(found);
}

void JsonReader::Fail(std::string_view problem) const {
    if (_place.empty()) throw DataError("{}: {}", _document->Source, problem);
    throw DataError("{}: {}: {}", _document->Source, _place, problem);
}

void JsonReader::Require(bool condition, std::string_view field, std::string_view problem) const {
    if (condition) return;
    // Find itself fails on anything but an object, which would hide the caller's problem, hence
    // the check. With the field present the message reads `Lamp._speed: must be above 0`; without
    // it, `Lamp: _speed must be above 0`.
    const std::optional<JsonReader> member = IsObject() ? Find(field) : std::nullopt;
    (member ? *member : *this).Fail(member ? problem : fmt::format("{} {}", field, problem));
}

// Only the addresses are kept, so both objects must outlive this reader and the readers taken from
// it.
JsonReader JsonReader::InScope(Object& self, Object& root) const {
    JsonReader reader = *this;
    reader._self = &self;
    reader._root = &root;
    reader._isSceneScope = false;
    return reader;
}

JsonReader JsonReader::InScope(Object& self) const {
    JsonReader reader = *this;
    reader._self = &self;
    // A scene has no single root, so the pointer is cleared and the flag tells this scope from a
    // reader that was given none.
    reader._root = nullptr;
    reader._isSceneScope = true;
    return reader;
}

// Copying the whole reader hands the scope and the document on to the child. `node` must belong to
// that document, as nothing else keeps it alive.
JsonReader JsonReader::At(const nlohmann::ordered_json& node, std::string place) const {
    JsonReader reader = *this;
    reader._node = &node;
    reader._place = std::move(place);
    return reader;
}

namespace {

void PutEscaped(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte < 0x20) {
            out += fmt::format("\\u{:04x}", byte);
        } else if (byte < 0x80) {
            out += static_cast<char>(byte);
        } else {
            // A sequence that is not UTF-8 becomes U+FFFD, so the text always reads back.
            const int length = byte >= 0xF0 && byte < 0xF5 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
            // Lead bytes from 0xF5 up fall into the three-byte case above, so they are ruled out
            // here. The size check keeps a sequence cut off at the end from being read past the
            // text.
            bool isValid = length > 0 && byte < 0xF5 && i + length <= text.size();
            for (int k = 1; isValid && k < length; ++k)
                isValid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            if (isValid && length == 3) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                // After 0xE0 a byte below 0xA0 is an overlong form, and after 0xED one from 0xA0
                // up encodes a surrogate; UTF-8 allows neither.
                isValid = !(byte == 0xE0 && next < 0xA0) && !(byte == 0xED && next >= 0xA0);
            } else if (isValid && length == 4) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                // Likewise 0xF0 with a byte below 0x90 is overlong, and 0xF4 with one from 0x90 up
                // lies beyond U+10FFFF.
                isValid = !(byte == 0xF0 && next < 0x90) && !(byte == 0xF4 && next >= 0x90);
            }
            if (isValid) {
                out.append(text.substr(i, length));
                // The loop's own step covers the last byte. An invalid sequence advances by one
                // byte only, so a plain letter after a broken lead byte survives.
                i += length - 1;
            } else {
                out += "\xEF\xBF\xBD";
            }
        }
    }
    out += '"';
}

// The type matters: 0.1f gives 0.1 as a float, but 0.10000000149011612 if it were widened to
// double first.
template <class T>
void PutShortest(std::string& out, T value) {
    if (!std::isfinite(value)) {
        out += "0.0";
        return;
    }
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, end);
    const std::size_t exponent = text.find('e');
    // The decimal goes in front of an exponent: 5 becomes 5.0 and 1e+20 becomes 1.0e+20, while
    // 1.5e-07 already has its point.
    if (text.find('.') == std::string_view::npos) {
        out.append(text.substr(0, exponent));
        out += ".0";
        if (exponent != std::string_view::npos) out.append(text.substr(exponent));
    } else {
        out.append(text);
    }
}

}  // namespace

void JsonWriter::Key(std::string_view name) {
    Separate();
    PutEscaped(_text, name);
    _text += _layout == JsonLayout::Indented ? ": " : ":";
    _isAfterKey = true;
}

void JsonWriter::Number(float value) {
    Separate();
    PutShortest(_text, value);
}

void JsonWriter::Number(double value) {
    Separate();
    PutShortest(_text, value);
}

void JsonWriter::Text(std::string_view value) {
    Separate();
    PutEscaped(_text, value);
}

void JsonWriter::Put(std::string_view token) {
    Separate();
    _text += token;
}

// Keys and values both pass through here. For `{"a":1,"b":2}` the key a gets no comma, the 1
// follows its key directly, and the key b gets the comma. At depth 0 there is no line break, so
// the text does not start with an empty line.
void JsonWriter::Separate() {
    if (_isAfterKey) {
        _isAfterKey = false;
    } else {
        if (!_isFirst) _text += ',';
        if (_depth > 0) NewLine();
    }
    _isFirst = false;
}

void JsonWriter::Open(char bracket) {
    // The bracket is itself a value of the enclosing list or object, so it needs its comma before
    // the depth and `_isFirst` change for the contents.
    Put(std::string_view(&bracket, 1));
    ++_depth;
    _isFirst = true;
}

void JsonWriter::Close(char bracket) {
    // The depth drops first so that the bracket lines up with the line that opened it. An empty
    // object or list stays on one line as `{}` or `[]`.
    --_depth;
    if (!_isFirst) NewLine();
    _text += bracket;
    // Closing an empty one leaves `_isFirst` set from Open; without this the next sibling would
    // lose its comma.
    _isFirst = false;
}

void JsonWriter::NewLine() {
    if (_layout == JsonLayout::Compact) return;
    _text += '\n';
    _text.append(static_cast<std::size_t>(_depth) * 2, ' ');
}

}  // namespace Engine
