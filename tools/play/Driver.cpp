/*
 * Reads a script into numbered lines and plays them against the game in order. `Run` hands a line
 * to `RunLine`, which finds the command and turns an exception into a failure text. Commands call
 * back into `Wait` and `WaitUntil` to step the application, and share the part of a frame that is
 * left over between waits.
 */
#include "Driver.h"

#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

#include "Commands.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace Play {

std::vector<ScriptLine> ParseScript(std::istream& script) {
    std::vector<ScriptLine> lines;
    std::string text;
    // Skipped lines are counted too, so a failure names the line as an editor shows it.
    for (int number = 1; std::getline(script, text); ++number) {
        std::istringstream words(text);
        ScriptLine line{number, {}};
        for (std::string word; words >> word;) line.Words.push_back(std::move(word));
        if (!line.Words.empty() && !line.Words.front().starts_with('#')) lines.push_back(std::move(line));
    }
    return lines;
}

Driver::Driver(Engine::Application& application, std::ostream& output, std::ostream& errors)
    : _application(application), _output(output), _errors(errors) {}

void Driver::Wait(double seconds) {
    const int framesPerSecond = _application.Settings().FramesPerSecond;
    const double frameSeconds = 1.0 / framesPerSecond;
    // At 60 frames a second, a wait of 0.025 s is 1.5 frames: one is played and half is kept, so a
    // second such wait plays two.
    _unplayedSeconds += seconds;
    // The small allowance keeps "wait 0.1" at 60 frames a second from losing a frame to rounding.
    const auto frames = static_cast<long>(std::floor(_unplayedSeconds * framesPerSecond + 1e-6));
    // The allowance can round up to a frame not quite saved, which would leave a tiny debt without
    // the zero bound.
    _unplayedSeconds = std::max(0.0, _unplayedSeconds - static_cast<double>(frames) * frameSeconds);
    for (long frame = 0; frame < frames; ++frame) {
        if (_application.IsQuitting()) throw Engine::Error("the game has quit");
        if (_application.IsWaitingForNetwork()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds));
        }
        _application.Step();
    }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    const double frameSeconds = 1.0 / _application.Settings().FramesPerSecond;
    // The condition is tested once more after the last frame, and once even when `seconds` is 0.
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited >= seconds) return false;
        Wait(frameSeconds);
    }
    return true;
}

int Driver::Run(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines) {
        // The count covers the whole run, so the difference shows what this line added.
        const int errorsBefore = Engine::Log::ErrorCount();
        std::string failure = RunLine(line);
        _output.flush();
        if (failure.empty() && Engine::Log::ErrorCount() > errorsBefore) failure = "the game logged an error";
        if (!failure.empty()) {
            _errors << "line " << line.Number << ": " << failure << '\n';
            return 1;
        }
    }
    return 0;
}

std::string Driver::RunLine(const ScriptLine& line) {
    // Needs at least one word, which `ParseScript` ensures by dropping blank lines.
    const std::string& name = line.Words.front();
    const Command* command = FindCommand(name);
    if (!command) return "unknown command \"" + name + "\"";
    try {
        command->Run(*this, Arguments(command->Usage, std::span(line.Words).subspan(1)));
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace Play
