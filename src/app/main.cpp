/*
 * Answers help and version requests without creating the application, and with no arguments runs
 * the game. Requested text goes to stdout and complaints to stderr. The exit status tells the
 * outcome: 0 for a normal end or an answered option, 2 for wrong arguments, 1 for a caught
 * exception.
 */
#include <cstdio>
#include <exception>
#include <random>
#include <string_view>

#include "app/AppComponents.h"
#include "engine/platform/Application.h"

namespace {

constexpr const char* Usage =
    "Usage: longshanks [--help | --version]\n"
    "\n"
    "Cross obstacle courses on two stilts. Hold the mouse button, a touch or the space bar to swing a foot\n"
    "forward, and let go to set it down.\n"
    "\n"
    "Progress is saved in $XDG_DATA_HOME/longshanks (~/.local/share/longshanks when that is not set).\n";

}  // namespace

/// The game. Its content lies in "assets" beside it, or in ../share/longshanks/assets once installed.
int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view option = argv[1];
        if (argc == 2 && (option == "--help" || option == "-h")) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (argc == 2 && option == "--version") {
            std::printf("longshanks %s\n", LONGSHANKS_VERSION);
            return 0;
        }
        // With several arguments the last one is named, even when the first is known: "--help
        // extra" complains about "extra".
        std::fprintf(stderr, "longshanks: unknown option \"%s\"\n%s", argc == 2 ? argv[1] : argv[argc - 1], Usage);
        return 2;
    }
    try {
        Engine::Application::Options options;
        // A seed drawn on each start, so runs need not share one random sequence.
        options.Seed = std::random_device()();
        options.SetUp = &CodeBase::InstallGame;
        options.WindowIcon = "icons/app/Longshanks.svg";
        Engine::Application application(options);
        application.Run();
        return 0;
    } catch (const Engine::Error& error) {
        std::fprintf(stderr, "longshanks: %s\n", error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "longshanks: unexpected failure: %s\n", error.what());
    }
    return 1;
}
