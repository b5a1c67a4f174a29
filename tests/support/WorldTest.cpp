/*
 * Gives tests a windowless world that moves only when they step it, together with a captured log
 * and folders that clean up after themselves. Spawn turns JSON text into an asset and instantiates
 * it by address, the same way as a template from the assets folder.
 */
#include "support/WorldTest.h"

#include <cstdlib>

#include "engine/Modules.h"

namespace Testing {

using namespace Engine;

// The assets are looked for beside the running program, so the working directory does not matter.
std::filesystem::path GameAssets() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"; }

LogCapture::LogCapture() {
    Log::SetEnabled(true);
    _previous = Log::SetSink([this](Log::Level level, std::string_view message) {
        (level == Log::Level::Error     ? _errors
         : level == Log::Level::Warning ? _warnings
                                        : _infos)
            .emplace_back(message);
    });
}

LogCapture::~LogCapture() {
    // The sink holds a pointer to this object, so it has to be replaced before the object goes.
    Log::SetSink(_previous);
    for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error: " << error;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "longshanks-test-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern is the name of the real folder.
    if (!mkdtemp(pattern.data())) throw Error("Cannot create {}", pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

WorldTest::WorldTest() : world({.AssetsFolder = GameAssets()}) { InstallModules(world); }

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / framesPerSecond);
}

// Rounds to whole frames: 0.3 s at 60 frames per second is 18 steps.
void WorldTest::Wait(float seconds) { Step(RoundToInt(seconds * static_cast<float>(framesPerSecond))); }

Object& WorldTest::NewObject(std::string name) { return world.AllScenes().Active().CreateObject(std::move(name)); }

Object& WorldTest::Spawn(std::string json, const Placement& placement) {
    // The counter gives each spawned text an address of its own, so a later one does not replace
    // an earlier one.
    const std::string address = fmt::format("spawned/Spawned{}", ++_spawnCount);
    AddAsset(address + ".json", std::move(json));
    return Instantiate(address, placement);
}

void WorldTest::AddAsset(std::string name, std::string content) {
    Assets::Current().AddFile(std::move(name), std::move(content));
}

}  // namespace Testing
