#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

/// Writes the latest text it was given on a thread of its own, and tries again after a failure, so that the frame
/// never waits for the disk. Texts given while one is being written replace each other: only the last one counts.
class BackgroundWriter {
public:
    /// Runs on the writer's thread and throws when it fails; it must leave the old file whole then.
    using WriteFunction = std::function<void(const std::string& content)>;

    BackgroundWriter(std::string fileName, WriteFunction write, std::chrono::milliseconds retryDelay);
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    /// Makes a last attempt, and logs an error if the latest text could not be written.
    ~BackgroundWriter();

    /// Takes effect at once, also in the middle of a failure streak.
    void Submit(std::string content);
    /// Writes what is waiting now, and waits for that attempt. True when every text given is on the disk.
    bool Flush();

private:
    void Run();
    void Attempt(std::unique_lock<std::mutex>& lock);

    const std::string _fileName;
    const WriteFunction _write;
    const std::chrono::milliseconds _retryDelay;

    std::mutex _mutex;
    std::condition_variable _wake;       ///< The writer waits on it for work.
    std::condition_variable _attempted;  ///< `Flush` waits on it.
    std::optional<std::string> _waiting;
    long _submitted = 0;  ///< Numbers the texts in the order given.
    long _waitingNumber = 0;
    long _written = 0;  ///< The number of the last text on the disk.
    long _attemptsStarted = 0;
    long _attemptsFinished = 0;
    bool _isUrgent = false;
    bool _isFailing = false;
    bool _isStopping = false;
    std::thread _thread;  ///< Last, so that it starts after everything else.
};

}  // namespace Engine
