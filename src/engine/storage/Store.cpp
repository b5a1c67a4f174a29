/*
 * Keeps the key-value pairs in a map in memory and moves them to and from a JSON file.
 * Construction loads the main file, or else the backup, and only then starts the writer. After
 * that `Save` turns the map into a string on the caller's thread, and the writer runs `WriteFile`
 * with that string. The map itself is never touched by `WriteFile`; the two sides share only the
 * files and the flag for an unreadable file left in place.
 */
#include "engine/storage/Store.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/storage/BackgroundWriter.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Dumping makes the JSON library validate the text, since it throws on invalid UTF-8 by default.
// Without this check in the setters the error would come later, from the dump in `Save`, far from
// the caller that passed the text.
void CheckUtf8(std::string_view text, std::string_view what) {
    try {
        (void)Json(text).dump();
    } catch (const Json::exception&) {
        throw Error("The store cannot hold a {} that is not UTF-8", what);
    }
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

Store::Store(std::filesystem::path dataFolder, FileOps& files, std::chrono::milliseconds retryDelay)
    : _folder(std::move(dataFolder)),
      _path(_folder / "store.json"),
      _backupPath(_folder / "store.json.bak"),
      _files(files) {
    std::error_code ignored;  // A folder that cannot be made shows as a failing write.
    std::filesystem::create_directories(_folder, ignored);
    // Must come before the writer is made: both the load and `WriteFile` rename files and set
    // `_isUnreadableInPlace`.
    Load();
    _writer = std::make_unique<BackgroundWriter>(
        _path.string(), [this](const std::string& content) { WriteFile(content); }, retryDelay);
}

// Defined here because destroying the `unique_ptr` needs the complete type of `BackgroundWriter`.
Store::~Store() = default;

std::optional<std::string> Store::Text(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<std::string>(found->second)) return std::nullopt;
    return std::get<std::string>(found->second);
}

void Store::SetText(std::string key, std::string value) {
    CheckUtf8(key, "key");
    CheckUtf8(value, "text");
    _values.insert_or_assign(std::move(key), std::move(value));
}

std::optional<double> Store::Number(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<double>(found->second)) return std::nullopt;
    return std::get<double>(found->second);
}

void Store::SetNumber(std::string key, double value) {
    CheckUtf8(key, "key");
    // The library would write NaN or infinity as null, and `TryLoad` would then refuse the whole
    // file.
    if (!std::isfinite(value)) throw Error("The store cannot hold {} under \"{}\"", value, key);
    _values.insert_or_assign(std::move(key), value);
}

bool Store::Has(std::string_view key) const { return _values.contains(key); }

void Store::Remove(std::string_view key) {
    const auto found = _values.find(key);
    if (found != _values.end()) _values.erase(found);
}

void Store::Save() {
    // An empty store is thus written as `{}`; a default `Json` would be null, which `TryLoad`
    // refuses.
    Json object = Json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&, &key = key](const auto& held) { object[key] = held; }, value);
    }
    _writer->Submit(object.dump(2));
}

bool Store::Flush() { return _writer->Flush(); }

void Store::Load() {
    // The backup is tried also when the main file is merely missing, as it is after a stop between
    // the two renames in `WriteFile`.
    if (TryLoad(_path) || TryLoad(_backupPath)) return;
    _values.clear();
}

bool Store::TryLoad(const std::filesystem::path& path) {
    std::string problem;
    try {
        const std::optional<std::string> text = _files.Read(path);
        // A missing file is no fault: there is no warning and nothing to set aside.
        if (!text) return false;
        const Json object = Json::parse(*text);
        if (!object.is_object()) throw Error("it holds no JSON object");
        // Filled apart and moved over at the end, so one bad entry leaves `_values` as it was.
        std::map<std::string, Value, std::less<>> values;
        for (const auto& [key, value] : object.items()) {
            if (value.is_string()) {
                values.emplace(key, value.get<std::string>());
            } else if (value.is_number()) {
                values.emplace(key, value.get<double>());
            } else {
                throw Error("\"{}\" holds neither text nor a number", key);
            }
        }
        _values = std::move(values);
        return true;
    } catch (const std::exception& error) {
        problem = error.what();
    }
    Log::Warning("{} cannot be read: {}", path.string(), problem);
    try {
        SetAside(path);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        // Only the main file needs the flag, since the next write would otherwise rename it over
        // the backup.
        if (path == _path) _isUnreadableInPlace = true;
    }
    return false;
}

void Store::SetAside(const std::filesystem::path& path) {
    // The folder is listed first because a rename would replace an earlier kept file. The names
    // run `store.json.unreadable`, `store.json.unreadable-2`, `store.json.unreadable-3`.
    const std::vector<std::string> names = _files.List(_folder);
    std::string name = path.filename().string() + ".unreadable";
    for (int i = 2; Contains(names, name); ++i) name = fmt::format("{}.unreadable-{}", path.filename().string(), i);
    _files.Rename(path, _folder / name);
    Log::Warning("{} is kept as {}", path.string(), name);
}

void Store::WriteFile(const std::string& content) {
    bool hasFile = Contains(_files.List(_folder), _path.filename().string());
    if (hasFile && _isUnreadableInPlace) {
        SetAside(_path);
        // Cleared only after the rename worked; if `SetAside` throws, the next attempt tries it
        // again.
        _isUnreadableInPlace = false;
        hasFile = false;
    }
    const std::filesystem::path temporary = TemporaryFor(_path);
    // Comes before the renames, so a failed write leaves both the main file and the backup
    // untouched.
    WriteChecked(temporary, content, _files);
    // Until the second rename only the backup exists, and it holds the old content, which a load then reads.
    if (hasFile) _files.Rename(_path, _backupPath);
    _files.Rename(temporary, _path);
    _files.SyncFolder(_folder);
}

}  // namespace Engine
