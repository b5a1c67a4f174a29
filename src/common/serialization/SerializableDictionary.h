#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Codecs.h"
#include "engine/base/Error.h"

namespace CodeBase {

/// A hash map that is stored as the parallel lists `_keys` and `_values` and rebuilt from them on reading. It
/// enumerates in the order in which entries were added.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    /// Throws an `Engine::Error` for a key that is there already.
    void Add(TKey key, TValue value) {
        if (_index.contains(key)) throw Engine::Error("An entry with the key {} is there already", KeyText(key));
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
    }
    /// Throws an `Engine::Error` for a key that is not there.
    const TValue& operator[](const TKey& key) const {
        const TValue* value = TryGetValue(key);
        if (!value) throw Engine::Error("There is no entry with the key {}", KeyText(key));
        return *value;
    }
    /// Null when the key is not there.
    const TValue* TryGetValue(const TKey& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    bool ContainsKey(const TKey& key) const { return _index.contains(key); }
    bool Remove(const TKey& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(found->second));
        Reindex();
        return true;
    }
    void Clear() {
        _entries.clear();
        _index.clear();
    }
    int Count() const { return static_cast<int>(_entries.size()); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// Puts the entries into the two lists, in the map's order.
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : _entries) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    /// Rebuilds the map from the two lists. Lists of different lengths leave it empty; at a repeated key the
    /// pairs before it stay. Both throw an `Engine::Error`.
    void OnAfterDeserialize() {
        Clear();
        if (_keys.size() != _values.size()) {
            throw Engine::Error(
                "There are {} keys and {} values after deserialization. Make sure that both key and value types are "
                "serializable.",
                _keys.size(), _values.size());
        }
        for (std::size_t i = 0; i < _keys.size(); ++i) Add(_keys[i], _values[i]);
    }

    std::vector<TKey> _keys;
    std::vector<TValue> _values;

private:
    static std::string KeyText(const TKey& key) {
        if constexpr (Engine::NamedEnum<TKey>) {
            return Engine::NameOf(key);
        } else {
            return fmt::format("{}", key);
        }
    }

    void Reindex() {
        _index.clear();
        for (std::size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
    }

    std::vector<Entry> _entries;
    std::unordered_map<TKey, std::size_t> _index;
};

}  // namespace CodeBase

namespace Engine {

/// {"_keys": [...], "_values": [...]}, read leniently when the document is.
template <class TKey, class TValue>
struct Codec<CodeBase::SerializableDictionary<TKey, TValue>> {
    static void Read(const JsonReader& source, CodeBase::SerializableDictionary<TKey, TValue>& dictionary) {
        dictionary._keys.clear();
        dictionary._values.clear();
        for (const auto& [name, member] : source.Members()) {
            if (name == "_keys") {
                member.ReadInto(dictionary._keys);
            } else if (name == "_values") {
                member.ReadInto(dictionary._values);
            } else if (source.IsStrict()) {
                member.Fail("is not a field here");
            }
        }
        try {
            dictionary.OnAfterDeserialize();
        } catch (const DataError&) {
            throw;
        } catch (const Error& error) {
            source.Fail(error.what());
        }
    }
    static void Write(JsonWriter& writer, const CodeBase::SerializableDictionary<TKey, TValue>& dictionary) {
        writer.BeginObject();
        writer.Key("_keys");
        writer.BeginList();
        for (const auto& entry : dictionary) writer.Write(entry.first);
        writer.EndList();
        writer.Key("_values");
        writer.BeginList();
        for (const auto& entry : dictionary) writer.Write(entry.second);
        writer.EndList();
        writer.EndObject();
    }
};

}  // namespace Engine
