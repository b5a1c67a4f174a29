/*
 * Sends a synthetic click and key press through an X display to a running game and checks the
 * actions they raise. The test runs twice: the outer run finds the variable unset, starts its own
 * binary under xvfb-run with the variable set, and judges the exit status, while the inner run
 * opens the window and does the work.
 */
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/input/ActionSet.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "support/WorldTest.h"

namespace {

// Its mere presence marks the inner run and stops the test from starting itself again without end.
constexpr const char* UnderXvfb = "LONGSHANKS_UNDER_XVFB";

constexpr const char* Actions = R"j({"name": "Test", "maps": [{"name": "Main", "actions": [
    {"name": "Down", "type": "Button", "interactions": "Press"},
    {"name": "Up", "type": "Button", "interactions": "Press(behavior=1)"},
    {"name": "Jump", "type": "Button"}],
  "bindings": [{"path": "<Mouse>/leftButton", "action": "Down"}, {"path": "<Mouse>/leftButton", "action": "Up"},
               {"path": "<Keyboard>/space", "action": "Jump"}]}]})j";

// command -v is the shell's own lookup and exits with 0 when the name is found.
bool HasProgram(const char* name) { return std::system(fmt::format("command -v {} >/dev/null", name).c_str()) == 0; }

/// Runs this one test again inside a virtual display; the sanitizers' settings follow it there.
void RunUnderXvfb(const std::string& filter) {
    // Lives until the function returns, so the log is still there to be read after the run.
    const Testing::TemporaryFolder scratch;
    const std::filesystem::path log = scratch.Path() / "log";
    // Linux's link to the running binary, so the inner run uses the same build.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path suppressions =
        std::filesystem::canonical(Testing::GameAssets()).parent_path() / "tools" / "leaks.supp";
    std::string environment = fmt::format("{}=1", UnderXvfb);
    // A value already set is inherited by the child and is left as it is.
    if (!std::getenv("LSAN_OPTIONS"))
        environment += fmt::format(" LSAN_OPTIONS=suppressions={}", suppressions.string());
    // Mesa's driver leaks when it is unloaded unless it stays loaded, as test.sh arranges.
    if (!std::getenv("LD_PRELOAD")) {
        std::string preload;
        for (const char* library :
             {"/usr/lib/x86_64-linux-gnu/libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
              "/usr/lib/aarch64-linux-gnu/libEGL_mesa.so.0", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so"}) {
            // Joined with colons, as in a:b; a space would split the assignment into two words for
            // env.
            if (std::filesystem::exists(library)) preload += (preload.empty() ? "" : ":") + std::string(library);
        }
        if (!preload.empty()) environment += " LD_PRELOAD=" + preload;
    }
    // -a lets xvfb-run pick a free display number. Both output streams go to the log, which is
    // shown if the run fails.
    const std::string command = fmt::format("env {} xvfb-run -a '{}' --gtest_filter='{}' >'{}' 2>&1 </dev/null",
                                            environment, self.string(), filter, log.string());
    const int status = std::system(command.c_str());
    std::ifstream file(log);
    std::stringstream output;
    output << file.rdbuf();
    // system returns a wait status, whose exit code has a meaning just when the child exited and
    // was not ended by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output.str();
}

TEST(RealDevices, AMouseClickAndAKeyFromXdotoolArriveAsActions) {
    if (!std::getenv(UnderXvfb)) {
        if (!HasProgram("xvfb-run") || !HasProgram("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is missing";
        // The filter has to follow the test's name: by default gtest passes a run whose filter
        // matches nothing.
        RunUnderXvfb("RealDevices.AMouseClickAndAKeyFromXdotoolArriveAsActions");
        return;
    }
    Testing::LogCapture log;
    // Declared before the game, so the folder outlasts it.
    Testing::TemporaryFolder data;
    Engine::Application game({.AssetsFolder = Testing::GameAssets(),
                              .DataFolder = data.Path(),
                              .Region = "US",
                              .Width = 540,
                              .Height = 960,
                              .Display = Engine::DisplayMode::Window,
                              .OpensLinks = false,
                              .StartScene = "Initial"});
    Engine::World& world = game.GameWorld();
    Engine::ActionSet actions(world.Services().Resolve<Engine::Input>(),
                              Engine::ActionMapsData::Parse(Actions, "Test"));
    actions.Enable();
    Engine::Tracked owner;
    std::vector<std::string> performed;
    for (const char* name : {"Down", "Up", "Jump"}) {
        actions.FindAction(name)->OnPerformed.Add(&owner, [&performed, name] { performed.emplace_back(name); });
    }
    std::vector<Engine::Vec2> presses;
    world.Services().Resolve<Engine::Pointers>().OnEvent.Add(&owner, [&presses](const Engine::PointerEvent& event) {
        if (event.Phase == Engine::PointerPhase::Down) presses.push_back(event.Position);
    });
    for (int frame = 0; frame < 10; ++frame) game.Step();

    // Without a window manager, focus is given by hand; the click is down and up within a millisecond.
    ASSERT_EQ(std::system("xdotool search --sync --name Longshanks windowfocus --sync %1 mousemove --window %1 100 200 "
                          "click 1 key space"),
              0);
    // The input reaches the window in its own time, so frames run until three actions are in or
    // ten seconds are over.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (performed.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_THAT(performed, testing::ElementsAre("Down", "Up", "Jump"));
    // xdotool measures y from the top and pointers from the bottom: 200 down in a window 960 high
    // is 760.
    EXPECT_THAT(presses, testing::ElementsAre(Engine::Vec2(100, 960 - 200)));
}

}  // namespace
