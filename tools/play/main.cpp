/*
 * Plays one scripted session from the command line and turns its outcome into the exit code.
 * Options are parsed first, then the script, and only then does the game start, so an unreadable
 * script fails early. Errors caught on the way go to standard error and give 1; otherwise the
 * driver's result is the code.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "Driver.h"
#include "Options.h"
#include "engine/base/Log.h"

namespace {

/// A new folder for the saved data of one run, removed when the run ends.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the six X's in place, so afterwards the string holds the real path.
        std::string pattern = std::filesystem::temp_directory_path() / "longshanks-play-XXXXXX";
        if (!mkdtemp(pattern.data())) throw Engine::Error("cannot create a data folder in {}", pattern);
        Path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code passed in, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }

    std::filesystem::path Path;
};

std::vector<Play::ScriptLine> ReadScript(const std::string& name) {
    if (name == "-") return Play::ParseScript(std::cin);
    std::ifstream file(name);
    if (!file) throw Engine::Error("cannot read the script {}", name);
    return Play::ParseScript(file);
}

int PlayScript(Play::PlayOptions& options) {
    const std::vector<Play::ScriptLine> script = ReadScript(options.Script);
    // Declared before the game, so destroyed after it: the folder outlasts its user.
    std::optional<ScratchFolder> scratch;
    if (!options.HasOwnDataFolder) options.Game.DataFolder = scratch.emplace().Path;

    Engine::Application game(options.Game);
    // An error that was logged but not thrown also ends the run, before the script is played.
    if (Engine::Log::ErrorCount() > 0) {
        std::cerr << "longshanks-play: the game logged an error while starting\n";
        return 1;
    }
    return Play::Driver(game, std::cout, std::cerr).Run(script);
}

}  // namespace

/// Plays the game from a script; see docs/architecture.md.
int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    Play::PlayOptions options;
    try {
        options = Play::ParseOptions(arguments);
    } catch (const Engine::Error& error) {
        std::cerr << "longshanks-play: " << error.what() << '\n' << Play::Usage << '\n';
        return 1;
    }
    try {
        return PlayScript(options);
    } catch (const Engine::Error& error) {
        std::cerr << "longshanks-play: " << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "longshanks-play: unexpected failure: " << error.what() << '\n';
    }
    return 1;
}
