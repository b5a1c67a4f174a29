#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Engine {
class Application;
}

namespace Play {

/// One line of a script, split into words.
struct ScriptLine {
    int Number = 0;  ///< From 1.
    std::vector<std::string> Words;
};

/// Skips blank lines and those that start with '#'.
std::vector<ScriptLine> ParseScript(std::istream& script);

/// Plays the game from a script. Commands reach the game through it.
class Driver {
public:
    /// Results go to `output`, failures to `errors`.
    Driver(Engine::Application& application, std::ostream& output, std::ostream& errors);

    Engine::Application& Game() { return _application; }
    std::ostream& Output() { return _output; }

    /// Lets game time pass in whole frames, as fast as it can, but in real time while a web request is open.
    void Wait(double seconds);
    /// Plays frame by frame until `condition` holds, tested before each frame, for at most `seconds` of game time.
    /// False when the time ran out.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// Runs the lines in order and stops at the first that fails or logs an error. 0 when all succeeded, else 1.
    int Run(const std::vector<ScriptLine>& lines);

private:
    /// Empty when the line succeeded.
    std::string RunLine(const ScriptLine& line);

    Engine::Application& _application;
    std::ostream& _output;
    std::ostream& _errors;
    double _unplayedSeconds = 0;  ///< Less than a frame, carried to the next wait.
};

}  // namespace Play
