#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Object;

/// Content is read strictly. Saved data is read leniently: unknown members are skipped, null counts as missing,
/// numbers saturate, and an enum may hold any number.
enum class Strictness { Strict, Lenient };

/// A place in a JSON document. Whatever does not fit throws a `DataError` that names the file and the place.
class JsonReader {
public:
    /// `source` is what messages call the document. Strict text may have // comments.
    static JsonReader Parse(std::string_view text, std::string source, Strictness strictness = Strictness::Strict);
    /// Keeps a tree that was built in memory; `place` is what messages call its top.
    static JsonReader Adopt(nlohmann::ordered_json tree, std::string source, std::string place = "",
                            Strictness strictness = Strictness::Strict);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;
    bool IsStrict() const;

    bool Bool() const;
    double Number() const;
    /// Refuses a fraction or a number out of range when strict.
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    const std::string& Text() const;

    std::vector<JsonReader> Items() const;
    std::vector<std::pair<std::string_view, JsonReader>> Members() const;
    std::optional<JsonReader> Find(std::string_view member) const;
    /// The member must be there.
    JsonReader operator[](std::string_view member) const;

    /// Reads through the type's `Codec`; see Fields.h.
    template <class T>
    void ReadInto(T& value) const;
    template <class T>
    T As() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails, naming `field`, unless the condition holds: `Require(_speed > 0, "_speed", "must be above 0")`.
    void Require(bool condition, std::string_view field, std::string_view problem) const;

    /// Lets references to objects be read: `self` carries the component, `root` is the top of its file.
    JsonReader InScope(Object& self, Object& root) const;
    /// The object that this text is the path of.
    Object& ReferencedObject() const;

    /// Lets references be read in a scene, whose roots stand where a file's root would.
    JsonReader InScope(Object& self) const;

    /// The same place holding another value, such as one that was worked out from this.
    JsonReader Replaced(nlohmann::ordered_json tree) const;
    /// This object with one member fewer.
    JsonReader Without(std::string_view member) const;
    /// The same node under another name for its place.
    JsonReader WithPlace(std::string place) const;

    const std::string& Source() const;
    /// A JSON path such as `Lamp.components.Light._fadeTime`.
    const std::string& Place() const { return _place; }
    const nlohmann::ordered_json& Tree() const { return *_node; }

private:
    struct Document;

    JsonReader At(const nlohmann::ordered_json& node, std::string place) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _node = nullptr;
    Object* _self = nullptr;
    Object* _root = nullptr;
    bool _isSceneScope = false;
    std::string _place;
};

enum class JsonLayout { Compact, Indented };

/// Writes JSON text in the order of the calls. NaN and infinity are written as 0.
class JsonWriter {
public:
    explicit JsonWriter(JsonLayout layout = JsonLayout::Compact) : _layout(layout) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginList() { Open('['); }
    void EndList() { Close(']'); }
    void Key(std::string_view name);

    void Null() { Put("null"); }
    void Bool(bool value) { Put(value ? "true" : "false"); }
    void Integer(std::int64_t value) { Put(std::to_string(value)); }
    /// The shortest text that reads back the same, with at least one decimal.
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);

    /// Writes through the type's `Codec`; see Fields.h.
    template <class T>
    void Write(const T& value);

    const std::string& Result() const { return _text; }

private:
    void Put(std::string_view token);
    /// The comma and indentation before a value or a key.
    void Separate();
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();

    std::string _text;
    JsonLayout _layout;
    int _depth = 0;
    bool _isFirst = true;
    bool _isAfterKey = false;
};

}  // namespace Engine
