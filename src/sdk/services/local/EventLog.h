#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class BackgroundWriter;
}

namespace Halvoro {

/// The events that the shipped game sends, kept as JSON lines in `events.jsonl` in the data folder and sent
/// nowhere else. Each line is {"time", "service", "event", "parameters"}. The file keeps the newest lines that fit
/// in `capBytes`; it is rewritten off the frame's thread, so that the frame only joins a few strings. Main thread
/// only.
class EventLog {
public:
    static constexpr std::string_view FileName = "events.jsonl";
    /// About a thousand events: a few hundred levels.
    static constexpr std::size_t DefaultCapBytes = 256 * 1024;

    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// Reads the lines already there, so that the file outlives a run.
    explicit EventLog(const std::filesystem::path& dataFolder, std::size_t capBytes = DefaultCapBytes);
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    /// Writes what is still waiting.
    ~EventLog();

    /// `service` says who sent it ("analytics", "attribution", ...), `event` what it was.
    void Append(std::string_view service, std::string_view event, const Parameters& parameters = {});
    /// Waits for the file to hold every line so far; true when it does. For quitting and for tests.
    bool Flush();

    const std::filesystem::path& FilePath() const { return _path; }

private:
    void DropOldest();
    void Submit();

    const std::filesystem::path _path;
    const std::size_t _capBytes;
    std::deque<std::string> _lines;  ///< Each with its newline.
    std::size_t _bytes = 0;
    std::unique_ptr<Engine::BackgroundWriter> _writer;  ///< Last, so that it stops before the lines go.
};

}  // namespace Halvoro
