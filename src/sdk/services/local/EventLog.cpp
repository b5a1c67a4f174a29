/*
 * Keeps the event log in memory as lines of JSON and hands the whole text to a background writer
 * after each append. Earlier lines are read back at construction, and the oldest go first when the
 * total passes the byte cap.
 */
#include "sdk/services/local/EventLog.h"

#include <chrono>
#include <sstream>

#include <fmt/chrono.h>
#include "engine/assets/Json.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/FileOps.h"

namespace Halvoro {
namespace {

constexpr std::chrono::milliseconds RetryDelay{2000};

std::string TimeText() {
    // Cut to milliseconds so that %S prints three decimals, as in 05.042.
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(Engine::Time().UtcNow());
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", now);
}

}  // namespace

EventLog::EventLog(const std::filesystem::path& dataFolder, std::size_t capBytes)
    : _path(dataFolder / FileName), _capBytes(capBytes) {
    if (const auto existing = Engine::RealFileOps().Read(_path)) {
        std::istringstream lines(*existing);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            // getline strips the newline; putting it back keeps _bytes equal to the length of the
            // text submitted.
            line += '\n';
            _bytes += line.size();
            _lines.push_back(std::move(line));
        }
    }
    DropOldest();
    _writer = std::make_unique<Engine::BackgroundWriter>(
        _path.string(), [path = _path](const std::string& content) { Engine::WriteFileSafely(path, content); },
        RetryDelay);
}

EventLog::~EventLog() = default;

void EventLog::Append(std::string_view service, std::string_view event, const Parameters& parameters) {
    Engine::JsonWriter line;
    line.BeginObject();
    line.Key("time");
    line.Text(TimeText());
    line.Key("service");
    line.Text(service);
    line.Key("event");
    line.Text(event);
    line.Key("parameters");
    line.BeginObject();
    for (const auto& [key, value] : parameters) {
        line.Key(key);
        line.Text(value);
    }
    line.EndObject();
    line.EndObject();
    std::string text = line.Result() + '\n';
    _bytes += text.size();
    _lines.push_back(std::move(text));
    Submit();
}

void EventLog::Submit() {
    DropOldest();
    std::string content;
    content.reserve(_bytes);
    for (const std::string& line : _lines) content += line;
    _writer->Submit(std::move(content));
}

void EventLog::DropOldest() {
    // With a cap of 100 and lines of 60, 30 and 40 bytes, the first goes and 70 remain. A single
    // line above the cap is dropped as well, leaving the log empty.
    while (_bytes > _capBytes && !_lines.empty()) {
        _bytes -= _lines.front().size();
        _lines.pop_front();
    }
}

bool EventLog::Flush() { return _writer->Flush(); }

}  // namespace Halvoro
