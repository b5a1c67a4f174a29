#pragma once

#include <atomic>
#include <cerrno>
#include <system_error>

#include "engine/storage/FileOps.h"

namespace Testing {

/// The file system, except that the operation numbered `FailAt` (counted from 1) fails, and so does every later
/// one while `KeepFailing` is set. A failing write leaves half its bytes behind first, and a failing close still
/// closes, as on Linux. Calls may come from the store's writer thread.
class FailingFiles final : public Engine::FileOps {
public:
    std::atomic<int> FailAt = 0;
    std::atomic<bool> KeepFailing = false;
    /// Makes every write keep only half its bytes and report success.
    std::atomic<bool> WritesShort = false;
    std::atomic<int> Count = 0;

    void FailFrom(int operation) {
        Count = 0;
        FailAt = operation;
    }

    File Open(const std::filesystem::path& path) override {
        Check("open");
        return _real.Open(path);
    }
    void Write(File file, std::string_view bytes) override {
        const std::string_view half = bytes.substr(0, bytes.size() / 2);
        if (IsFailing()) {
            _real.Write(file, half);
            Throw("write");
        }
        _real.Write(file, WritesShort ? half : bytes);
    }
    void Sync(File file) override {
        Check("sync");
        _real.Sync(file);
    }
    void Close(File file) override {
        const bool isFailing = IsFailing();
        _real.Close(file);
        if (isFailing) Throw("close");
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Check("rename");
        _real.Rename(from, to);
    }
    void Remove(const std::filesystem::path& path) override {
        Check("remove");
        _real.Remove(path);
    }
    std::optional<std::string> Read(const std::filesystem::path& path) override {
        Check("read");
        return _real.Read(path);
    }
    std::vector<std::string> List(const std::filesystem::path& folder) override {
        Check("list");
        return _real.List(folder);
    }
    void SyncFolder(const std::filesystem::path& folder) override {
        Check("sync folder");
        _real.SyncFolder(folder);
    }

private:
    bool IsFailing() {
        const int operation = ++Count;
        return FailAt > 0 && (operation == FailAt || (KeepFailing && operation > FailAt));
    }
    void Check(const char* what) {
        if (IsFailing()) Throw(what);
    }
    [[noreturn]] static void Throw(const char* what) {
        throw std::system_error(EIO, std::generic_category(), std::string("Injected failure to ") + what);
    }

    Engine::FileOps& _real = Engine::RealFileOps();
};

}  // namespace Testing
