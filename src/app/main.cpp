#include <cstdio>
#include <exception>
#include <random>

#include "app/AppComponents.h"
#include "engine/platform/Application.h"

/// The game. It takes no arguments; its content lies in "assets" beside it.
int main() {
    try {
        Engine::Application::Options options;
        options.Seed = std::random_device()();
        options.SetUp = &CodeBase::InstallGame;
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
