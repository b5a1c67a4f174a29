/*
 * Lets a script hold a pointer down across several commands: `press` puts it down, `move` carries
 * it and `release` lifts it. None of them runs a frame, so the commands in between decide how long
 * the press lasts. All three feed pointer 0, and `press` and `release` look at `IsPressed` first,
 * so that a second press or a stray release is an error.
 */
#include "Commands.h"
#include "Driver.h"
#include "engine/base/Error.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace Play {

namespace {

Engine::Pointers& PointersOf(Driver& driver) {
    return driver.Game().GameWorld().Services().Resolve<Engine::Pointers>();
}

/// X and Y are fractions of the screen from the top left; pointers count pixels from the bottom left.
Engine::Vec2 ScreenPoint(Driver& driver, const Arguments& arguments) {
    if (arguments.Count() == 0) arguments.ExpectCount(0, 0);
    const Engine::Screen& screen = driver.Game().GameWorld().Services().Resolve<Engine::Screen>();
    const double x = arguments.Count() == 0 ? 0.5 : arguments.Number(0, 0, 1);
    const double y = arguments.Count() == 0 ? 0.5 : arguments.Number(1, 0, 1);
    // Only y is turned over: on a screen of 1280 by 720, the fractions 0.25 and 0.25 give x 320
    // and y 0.75 * 720 = 540.
    return {static_cast<float>(x * screen.Width), static_cast<float>((1 - y) * screen.Height)};
}

void Press(Driver& driver, const Arguments& arguments) {
    // Either no point or a whole one: a lone X is refused, not paired with a default Y.
    if (arguments.Count() != 0) arguments.ExpectCount(2, 2);
    Engine::Pointers& pointers = PointersOf(driver);
    if (pointers.IsPressed()) throw Engine::Error("the pointer is already pressed; release it first");
    pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Down, .Position = ScreenPoint(driver, arguments)});
}

void Move(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(2, 2);
    PointersOf(driver).Feed({.Id = 0, .Phase = Engine::PointerPhase::Move, .Position = ScreenPoint(driver, arguments)});
}

void Release(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(0, 0);
    Engine::Pointers& pointers = PointersOf(driver);
    if (!pointers.IsPressed()) throw Engine::Error("the pointer is not pressed");
    // Lifts the pointer where it already is, so that a release adds no movement of its own.
    pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Up, .Position = pointers.Position()});
}

const Registration press{{"press", "press [X Y] (fractions of the screen from the top left; the centre)", &Press}};
const Registration move{{"move", "move X Y (fractions of the screen from the top left)", &Move}};
const Registration release{{"release", "release", &Release}};

}  // namespace

}  // namespace Play
