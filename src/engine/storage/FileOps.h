#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The file operations that saving and loading are made of, so that a test can make any one of them fail.
/// Each throws `std::system_error` naming the file when it fails. Any thread may call them.
class FileOps {
public:
    using File = int;

    virtual ~FileOps() = default;

    /// Opens for writing, created or emptied.
    virtual File Open(const std::filesystem::path& path) = 0;
    virtual void Write(File file, std::string_view bytes) = 0;
    /// Waits until what was written is on the disk.
    virtual void Sync(File file) = 0;
    /// The file is closed even when this throws.
    virtual void Close(File file) = 0;
    /// Replaces `to` in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Does nothing when the file is missing.
    virtual void Remove(const std::filesystem::path& path) = 0;
    /// The whole file, or nothing when it is missing.
    virtual std::optional<std::string> Read(const std::filesystem::path& path) = 0;
    /// The names of the entries of a folder.
    virtual std::vector<std::string> List(const std::filesystem::path& folder) = 0;
    /// Waits until renames in the folder are on the disk.
    virtual void SyncFolder(const std::filesystem::path& folder) = 0;
};

/// The file system itself.
FileOps& RealFileOps();

/// Writes `content` to `path` so that the file holds either its old content or the new one, whatever fails:
/// through a temporary name beside it, checked by reading it back, synced, renamed, and the folder synced.
/// Throws when it fails, leaving the old file whole.
void WriteFileSafely(const std::filesystem::path& path, std::string_view content, FileOps& files = RealFileOps());

/// The first steps of `WriteFileSafely`: writes, syncs and checks `temporary`, and removes it again on failure.
void WriteChecked(const std::filesystem::path& temporary, std::string_view content, FileOps& files);

/// The temporary name that `WriteFileSafely` uses for `path`.
std::filesystem::path TemporaryFor(const std::filesystem::path& path);

}  // namespace Engine
