/*
 * Hands text from the calling thread to one writer thread through a single slot guarded by a
 * mutex. Submit fills the slot and wakes Run, which passes it to Attempt; a failed text returns to
 * the slot and is retried after the delay. Texts are numbered, so Flush can tell whether the
 * latest one was written.
 */
#include "engine/storage/BackgroundWriter.h"

#include <exception>

#include "engine/base/Log.h"

namespace Engine {

BackgroundWriter::BackgroundWriter(std::string fileName, WriteFunction write, std::chrono::milliseconds retryDelay)
    : _fileName(std::move(fileName)), _write(std::move(write)), _retryDelay(retryDelay), _thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    // Has to come before the stop flag, since `Run` returns on that flag without writing what
    // still waits.
    const bool isWritten = Flush();
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_one();
    _thread.join();
    if (!isWritten) Log::Error("The latest changes to {} are lost", _fileName);
}

void BackgroundWriter::Submit(std::string content) {
    {
        const std::lock_guard lock(_mutex);
        _waiting = std::move(content);
        _waitingNumber = ++_submitted;
        _isUrgent = true;
    }
    _wake.notify_one();
}

bool BackgroundWriter::Flush() {
    std::unique_lock lock(_mutex);
    const long target = _submitted;
    if (_written == target) return true;
    // The attempt that counts is one that starts from now on, with the latest text.
    const long attempt = _attemptsStarted;
    _isUrgent = true;
    _wake.notify_one();
    // If attempt 1 is already running, it may carry an older text, so its failure does not end the
    // wait; attempt 2 has to finish.
    _attempted.wait(lock, [&] { return _written == target || _attemptsFinished > attempt; });
    return _written == target;
}

void BackgroundWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        const auto isReady = [this] { return _isStopping || (_waiting && _isUrgent); };
        if (_isFailing) {
            _wake.wait_for(lock, _retryDelay, isReady);
        } else {
            _wake.wait(lock, isReady);
        }
        // The destructor's own flush was the last attempt.
        if (_isStopping) return;
        // Also reached when the retry delay runs out without anything urgent.
        if (_waiting) Attempt(lock);
    }
}

void BackgroundWriter::Attempt(std::unique_lock<std::mutex>& lock) {
    std::string content = std::move(*_waiting);
    const long number = _waitingNumber;
    _waiting.reset();
    // Cleared before unlocking, so a `Submit` or `Flush` during the write can set it again without
    // being overwritten.
    _isUrgent = false;
    ++_attemptsStarted;
    lock.unlock();

    std::string failure;
    try {
        _write(content);
    } catch (const std::exception& error) {
        failure = error.what();
    }

    lock.lock();
    ++_attemptsFinished;
    if (failure.empty()) {
        _written = number;
        if (_isFailing) Log::Info("Wrote {} again", _fileName);
        _isFailing = false;
    } else {
        // Once a streak: a full disk would otherwise log every frame.
        if (!_isFailing) Log::Error("Cannot write {}, will try again: {}", _fileName, failure);
        _isFailing = true;
        // A text submitted during the failed write is newer and must not be replaced by the old
        // one.
        if (!_waiting) {
            _waiting = std::move(content);
            _waitingNumber = number;
        }
    }
    _attempted.notify_all();
}

}  // namespace Engine
