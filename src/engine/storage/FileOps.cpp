/*
 * Replaces files so that a reader finds either the old content or the new, never half of it.
 * WriteFileSafely writes and checks a temporary file next to the target, renames it over the
 * target, then syncs the folder. The steps go through the FileOps interface, with RealFiles as the
 * implementation on POSIX calls that report failures by throwing.
 */
#include "engine/storage/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowErrno(std::string_view what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), fmt::format("Cannot {} {}", what, path.string()));
}

class RealFiles final : public FileOps {
public:
    File Open(const std::filesystem::path& path) override {
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file < 0) ThrowErrno("create", path);
        return file;
    }

    void Write(File file, std::string_view bytes) override {
        // One call may take only part of the bytes: if 4096 of 10000 are written, the loop goes on
        // with the other 5904. A signal that interrupts the call before any byte is written just
        // repeats it.
        while (!bytes.empty()) {
            const ssize_t written = ::write(file, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) ThrowErrno("write", fmt::format("descriptor {}", file));
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void Sync(File file) override {
        if (::fsync(file) != 0) ThrowErrno("sync", fmt::format("descriptor {}", file));
    }

    // On Linux the descriptor is released even when close reports an error, so it is never retried.
    void Close(File file) override {
        if (::close(file) != 0 && errno != EINTR) ThrowErrno("close", fmt::format("descriptor {}", file));
    }

    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (std::rename(from.c_str(), to.c_str()) != 0) ThrowErrno("rename", from.string() + " to " + to.string());
    }

    void Remove(const std::filesystem::path& path) override {
        // A missing file counts as removed, so cleaning up also works when the file was never
        // created.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowErrno("remove", path);
    }

    std::optional<std::string> Read(const std::filesystem::path& path) override {
        const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) {
            // Only a missing file gives an empty result; any other failure throws, so callers can
            // tell the two apart.
            if (errno == ENOENT) return std::nullopt;
            ThrowErrno("open", path);
        }
        std::string content;
        char buffer[16384];
        while (true) {
            const ssize_t count = ::read(file, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                // Closing may overwrite errno, and `ThrowErrno` has to report the failed read.
                const int error = errno;
                ::close(file);
                errno = error;
                ThrowErrno("read", path);
            }
            if (count == 0) break;
            content.append(buffer, static_cast<std::size_t>(count));
        }
        ::close(file);
        return content;
    }

    std::vector<std::string> List(const std::filesystem::path& folder) override {
        std::vector<std::string> names;
        std::error_code error;
        // The overloads with an error code end the loop on failure, and the check after it throws
        // instead of returning a partial list. The order of the names is unspecified.
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            names.push_back(entry->path().filename().string());
        }
        if (error) throw std::system_error(error, "Cannot list " + folder.string());
        return names;
    }

    void SyncFolder(const std::filesystem::path& folder) override {
        // The parent of a bare file name such as `a.json` is an empty path, which `open` would
        // reject; it means the current folder.
        const std::filesystem::path path = folder.empty() ? "." : folder;
        const int file = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (file < 0) ThrowErrno("open", path);
        const bool isSynced = ::fsync(file) == 0;
        const int error = errno;
        ::close(file);
        errno = error;
        if (!isSynced) ThrowErrno("sync", path);
    }
};

/// Cleans up after a failure, which is the one to report.
template <class Call>
void WithoutThrowing(const Call& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Info("While giving up: {}", error.what());
    }
}

}  // namespace

FileOps& RealFileOps() {
    // Built on the first call and shared by all callers; it holds no state of its own.
    static RealFiles files;
    return files;
}

// The suffix is appended, so `a.json` becomes `a.json.tmp` in the same folder. A rename cannot
// replace a file across file systems, so the two should stay together.
std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

void WriteChecked(const std::filesystem::path& temporary, std::string_view content, FileOps& files) {
    try {
        const FileOps::File file = files.Open(temporary);
        try {
            files.Write(file, content);
            files.Sync(file);
        } catch (...) {
            WithoutThrowing([&] { files.Close(file); });
            throw;
        }
        // Outside the inner try, because a failing close has already released the descriptor, and
        // the handler there would close it a second time.
        files.Close(file);
        // A disk that lies, or a short write that went unnoticed, shows here.
        if (files.Read(temporary) != content) throw Error("{} does not read back as written", temporary.string());
    } catch (...) {
        // A stale temporary file would be harmless: it is never read, and the next write empties it.
        WithoutThrowing([&] { files.Remove(temporary); });
        throw;
    }
}

// The order matters: the content is synced before the rename, so a crash in between leaves the old
// file whole. The folder sync makes the rename itself last. If that sync throws, the new content
// is already in place under `path`.
void WriteFileSafely(const std::filesystem::path& path, std::string_view content, FileOps& files) {
    const std::filesystem::path temporary = TemporaryFor(path);
    WriteChecked(temporary, content, files);
    files.Rename(temporary, path);
    files.SyncFolder(path.parent_path());
}

}  // namespace Engine
