#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "core/save/ISaveLoadService.h"
#include "engine/inject/Container.h"

namespace Engine {
class Store;
}

namespace CodeBase {

/// Keeps each record in a file of its own in the data folder, named after its key, through a queue that
/// spreads the work over frames: one tick serialises the first entry, the next writes it. What is still queued is
/// written when the service goes. A saved record must live until its write is done.
class SaveLoadServiceCustom final : public ISaveLoadService, public Engine::ITickable {
public:
    explicit SaveLoadServiceCustom(Engine::Store& store);
    ~SaveLoadServiceCustom() override;

    /// Drops the queued write of the key too, so that the record does not come back.
    void RemoveKey(const std::string& key) override;
    void Tick() override;

    int QueuedCount() const { return static_cast<int>(_writeFileQueue.size()); }

protected:
    void SaveText(const std::string& key, std::string text) override;
    std::optional<std::string> LoadText(const std::string& key) override;
    void SetAsideUnreadable(const std::string& key, const std::string& text, std::string_view problem) override;

private:
    struct WriteDataToFileProgress {
        std::string _key;
        std::function<std::string()> _data;
        std::string _json;
    };

    void Queue(const std::string& key, std::function<std::string()> data);
    std::filesystem::path FileOf(const std::string& key) const;
    /// False, with a warning, when the file could not be written; the entry then stays queued.
    bool Write(WriteDataToFileProgress& entry);

    Engine::Store& _store;
    std::vector<WriteDataToFileProgress> _writeFileQueue;

public:
    /// Queues the record itself, to be serialised on a later tick.
    template <class T>
    void Save(const std::string& key, const T& value) {
        Queue(key, [&value] { return SerializationExtensions::ToJson(value); });
    }
    using ISaveLoadService::Load;
};

}  // namespace CodeBase
