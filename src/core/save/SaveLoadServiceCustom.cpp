/*
 * Queues at most one entry per key and lets each tick advance the front entry by one step, first
 * to text and then to its file. An empty `_json` means that the entry still has to be serialised.
 * Loads look in the queue first, then in the key's file and last in the store.
 */
#include "core/save/SaveLoadServiceCustom.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Log.h"
#include "engine/storage/FileOps.h"
#include "engine/storage/Store.h"

namespace CodeBase {

SaveLoadServiceCustom::SaveLoadServiceCustom(Engine::Store& store) : _store(store) {}

SaveLoadServiceCustom::~SaveLoadServiceCustom() {
    for (WriteDataToFileProgress& entry : std::views::reverse(_writeFileQueue)) {
        // Entries that no tick has reached are serialised here, so records queued by reference
        // must still exist when the service is destroyed.
        if (entry._json.empty()) entry._json = entry._data();
        Write(entry);
    }
}

void SaveLoadServiceCustom::SaveText(const std::string& key, std::string text) {
    Queue(key, [text = std::move(text)] { return text; });
}

void SaveLoadServiceCustom::Queue(const std::string& key, std::function<std::string()> data) {
    const auto queued = std::ranges::find(_writeFileQueue, key, &WriteDataToFileProgress::_key);
    if (queued == _writeFileQueue.end()) {
        _writeFileQueue.push_back({key, std::move(data), {}});
    } else {
        queued->_data = std::move(data);
        // Without this, an entry already serialised would be written with its old text and then
        // dropped along with the new data. It keeps its place in the queue.
        queued->_json.clear();
    }
}

void SaveLoadServiceCustom::Tick() {
    if (_writeFileQueue.empty()) return;
    WriteDataToFileProgress& first = _writeFileQueue.front();
    if (first._json.empty()) {
        first._json = first._data();
    } else if (Write(first)) {
        _writeFileQueue.erase(_writeFileQueue.begin());
    }
}

std::optional<std::string> SaveLoadServiceCustom::LoadText(const std::string& key) {
    const auto queued = std::ranges::find(_writeFileQueue, key, &WriteDataToFileProgress::_key);
    // Queued data is newer than the file, so it wins; an entry not yet serialised is turned into
    // text just for this load.
    if (queued != _writeFileQueue.end()) return queued->_json.empty() ? queued->_data() : queued->_json;
    if (std::optional<std::string> text = Engine::RealFileOps().Read(FileOf(key))) return text;
    return _store.Text(key);
}

void SaveLoadServiceCustom::RemoveKey(const std::string& key) {
    std::erase_if(_writeFileQueue, [&key](const WriteDataToFileProgress& entry) { return entry._key == key; });
    Engine::RealFileOps().Remove(FileOf(key));
}

void SaveLoadServiceCustom::SetAsideUnreadable(const std::string& key, const std::string& text,
                                               std::string_view problem) {
    Engine::Log::Warning("The saved {} cannot be read and is kept as {}.unreadable: {}", key, key, problem);
    std::erase_if(_writeFileQueue, [&key](const WriteDataToFileProgress& entry) { return entry._key == key; });
    WriteDataToFileProgress entry{key + ".unreadable", {}, text};
    // The original goes only once the copy is on disk; a failed copy leaves the file and the store
    // as they were.
    if (!Write(entry)) return;
    Engine::RealFileOps().Remove(FileOf(key));
    // LoadText falls back to the store, so text left there could be loaded again.
    _store.Remove(key);
}

// With the store at data/store.json, the key PlayerProgress gives data/PlayerProgress.
std::filesystem::path SaveLoadServiceCustom::FileOf(const std::string& key) const {
    return _store.FilePath().parent_path() / key;
}

bool SaveLoadServiceCustom::Write(WriteDataToFileProgress& entry) {
    if (entry._json.empty()) return true;
    try {
        Engine::WriteFileSafely(FileOf(entry._key), entry._json);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Warning("Could not write {}, will try again: {}", entry._key, error.what());
        return false;
    }
}

}  // namespace CodeBase
