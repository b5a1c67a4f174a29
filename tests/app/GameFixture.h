/*
 * Starts the complete game without a display and gives tests the means to drive it frame by frame.
 * The constructor builds the application on a temporary data folder, then takes references to the
 * state machine, progress and UI from its project services. Tests advance time only by stepping,
 * usually until a condition holds, and act on windows by finding an object by name and tapping its
 * middle. Nothing moves between steps, so a test can read state at rest after each one.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string_view>
#include <utility>

#include "app/AppComponents.h"
#include "core/UIWindows.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/WorldTest.h"
#include "ui/IUIMediator.h"
#include "ui/windows/UIWindow.h"

namespace Testing {

/// The real game without a window, started in its own scene past the publisher's intro, in a new data folder;
/// input comes as pointer presses on the windows' objects.
class GameTest : public testing::Test {
protected:
    GameTest() : GameTest(&CodeBase::InstallGame) {}
    /// With a set-up of its own, which may change content in memory after installing the game, stepping
    /// `framesPerSecond` frames a second of game time.
    explicit GameTest(std::function<void(Engine::World&)> setUp, int framesPerSecond = 60)
        : game(Engine::Application::Options{.AssetsFolder = GameAssets(),
                                            .DataFolder = data.Path(),
                                            .FramesPerSecond = framesPerSecond,
                                            .Display = Engine::DisplayMode::None,
                                            .OpensLinks = false,
                                            .StartScene = "Game",
                                            .SetUp = std::move(setUp)}),
          services(game.GameWorld().AllScenes().ProjectServices()),
          machine(services.Resolve<CodeBase::IGameStateMachine>()),
          progress(services.Resolve<CodeBase::IPersistentProgressService>()),
          run(services.Resolve<CodeBase::IRuntimeProgressService>().PlayerProgress()),
          ui(services.Resolve<CodeBase::IUIMediator>()) {}

    // The condition is tested before each step and once more after the last, so a condition that
    // already holds costs no frame and one met by the final step still counts. The default of 1200
    // frames is 20 seconds of game time at 60 frames a second.
    bool StepUntil(const std::function<bool()>& condition, int frames = 1200) {
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) return true;
            game.Step();
        }
        return condition();
    }
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) game.Step();
    }
    bool StepUntilPlayable() {
        return StepUntil([this] {
            return machine.IsActiveExactly<CodeBase::WaitingToPlayState>() ||
                   machine.IsActiveExactly<CodeBase::PlayingState>();
        });
    }

    /// The object of that name in the open window.
    Engine::Object& Find(CodeBase::eUIWindows window, std::string_view name) {
        // Walks the tree depth first, parent before children, and keeps the first match, so with
        // duplicate names the earlier one in that order wins. The window must exist, because its
        // pointer is used unchecked; a missing name throws instead.
        Engine::Object* found = nullptr;
        const std::function<void(Engine::Object&)> visit = [&](Engine::Object& object) {
            if (!found && object.Name() == name) found = &object;
            for (Engine::Object* child : object.Children()) visit(*child);
        };
        visit(ui.GetWindow(window)->Self());
        if (!found) throw Engine::Error("no {}", name);
        return *found;
    }
    void Tap(CodeBase::eUIWindows window, std::string_view name) {
        // The middle is measured once, before the press, so the release lands on the same point
        // even if the window moves in between. Down and up take a frame each.
        const Engine::Vec2 middle = Find(window, name).Get<Engine::CanvasRect>().ScreenRect().Center();
        auto& pointers = game.GameWorld().Services().Resolve<Engine::Pointers>();
        pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Down, .Position = middle});
        game.Step();
        pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Up, .Position = middle});
        game.Step();
    }

    // Declaration order matters here: the game is built from the data folder's path and the
    // references below are taken from the game. Destruction runs in reverse, so the game ends
    // while its folder and the log capture still exist.
    LogCapture log;
    TemporaryFolder data;
    Engine::Application game;
    Engine::Container& services;
    CodeBase::IGameStateMachine& machine;
    CodeBase::IPersistentProgressService& progress;
    CodeBase::PlayerRuntimeProgress& run;
    CodeBase::IUIMediator& ui;
};

}  // namespace Testing
