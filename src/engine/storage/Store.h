#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/System.h"
#include "engine/storage/FileOps.h"

namespace Engine {

class BackgroundWriter;

/// The key-value store that outlives a run: `store.json` in the data folder, one object of key to text or number.
/// Changes stay in memory until `Save`, which writes them off the frame's thread. The last good file stays as
/// `store.json.bak`; a file that cannot be read is set aside under a new name and the backup is read instead.
/// Main thread only.
class Store final : public System {
public:
    static constexpr std::chrono::milliseconds DefaultRetryDelay{2000};

    /// Reads the store at once. A write that fails is tried again after `retryDelay`, and on the next `Save`.
    explicit Store(std::filesystem::path dataFolder, FileOps& files = RealFileOps(),
                   std::chrono::milliseconds retryDelay = DefaultRetryDelay);
    ~Store() override;

    /// Nothing when the key is missing or holds a number.
    std::optional<std::string> Text(std::string_view key) const;
    /// Throws when the key or the text is not valid UTF-8.
    void SetText(std::string key, std::string value);
    /// Nothing when the key is missing or holds text.
    std::optional<double> Number(std::string_view key) const;
    /// Throws when the number is not finite, which the file cannot hold.
    void SetNumber(std::string key, double value);
    bool Has(std::string_view key) const;
    void Remove(std::string_view key);

    /// Asks for the store to be written; the write happens on another thread.
    void Save();
    /// Waits for the writes asked for so far; true when they are all on the disk. For quitting and for tests.
    bool Flush();

    const std::filesystem::path& FilePath() const { return _path; }

private:
    using Value = std::variant<std::string, double>;

    void Load();
    bool TryLoad(const std::filesystem::path& path);
    void SetAside(const std::filesystem::path& path);
    /// Runs on the writer's thread.
    void WriteFile(const std::string& content);

    const std::filesystem::path _folder;
    const std::filesystem::path _path;
    const std::filesystem::path _backupPath;
    FileOps& _files;
    std::map<std::string, Value, std::less<>> _values;
    /// Set when `store.json` could not be read and is still in place; the writer sets it aside before replacing it.
    bool _isUnreadableInPlace = false;
    std::unique_ptr<BackgroundWriter> _writer;  ///< Last, so that it stops before the rest goes.
};

}  // namespace Engine
