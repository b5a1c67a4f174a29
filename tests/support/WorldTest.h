#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Testing {

/// The assets folder of the game itself.
std::filesystem::path GameAssets();

/// Gathers the log while it lives, and fails the test on every error that was not taken.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The errors so far, which then count as expected.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    const std::vector<std::string>& Warnings() const { return _warnings; }
    const std::vector<std::string>& Infos() const { return _infos; }

private:
    Engine::Log::Sink _previous;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _infos;
};

/// A new, empty folder that is removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A world without a window, with the engine's modules and the game's assets.
class WorldTest : public testing::Test {
protected:
    WorldTest();

    void Step(int frames = 1);
    void Wait(float seconds);

    Engine::Object& NewObject(std::string name = "Object");
    /// Instantiates a template given as JSON text.
    Engine::Object& Spawn(std::string json, const Engine::Placement& placement = {});
    void AddAsset(std::string name, std::string content);

    template <class T>
    T& Service() {
        return world.AllScenes().ProjectServices().Resolve<T>();
    }

    LogCapture log;
    Engine::World world;
    int framesPerSecond = 60;

private:
    void TearDown() override { world.EndGame(); }

    int _spawnCount = 0;
};

}  // namespace Testing
