/*
 * Finds a canvas object by name and taps it as a player could, through the pointer at its middle.
 * `FindTappable` takes the first match that is active, on the screen, drawn and not covered there,
 * and `TapMiddle` then spends two frames on the press and the release. The `tap` command joins the
 * two and turns a failed search into an error; other commands can call them directly.
 */
#include "Commands.h"
#include "Driver.h"
#include "Taps.h"
#include "engine/base/Error.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGraphic.h"
#include "engine/canvas/CanvasPointers.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Play {

namespace {

/// Whether something at or below the object is drawn with some opacity.
bool IsSeen(const Engine::CanvasRect& rect) {
    const Engine::Canvas* canvas = rect.OwningCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) return false;
    // Climbs from nested canvases to the root, or to the nearest one that sorts for itself, and
    // looks for the graphics from there. The root is tested first, so the canvas whose parent is
    // asked for is not the root.
    while (!canvas->IsRoot() && !canvas->OverrideSorting) {
        canvas = canvas->Self().Parent()->GetInParent<Engine::CanvasRect>().OwningCanvas();
    }
    for (const Engine::CanvasVisit& visit : Engine::VisitGraphics(*canvas)) {
        if (visit.Graphic->Self().IsAtOrBelow(rect.Self()) && visit.Alpha * visit.Graphic->Alpha() > 0) return true;
    }
    return false;
}

/// A name, or the end of a path such as "Applovin/Switch" where several objects share the last name.
bool IsNamed(const Engine::Object& object, const std::string& name) {
    // The slash put before the name makes the match start at a whole step of the path:
    // "Panel/Close" fits "Menu/Panel/Close" but not "Menu/SidePanel/Close".
    if (name.find('/') == std::string::npos) return object.Name() == name;
    const std::string path = object.Path();
    return path == name || path.ends_with("/" + name);
}

void Tap(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(1, 1);
    const std::string& name = arguments.Text(0);
    std::string covering;
    if (const Engine::CanvasRect* rect = FindTappable(driver.Game().GameWorld(), name, covering)) {
        TapMiddle(driver, *rect);
        return;
    }
    // `covering` counts only once the search has failed, as it may also be filled by a covered
    // match that came before a good one. Left empty, it means that no match was both on the screen
    // and seen.
    if (!covering.empty()) throw Engine::Error("{} is covered by {}", name, covering);
    throw Engine::Error("there is no visible {}", name);
}

const Registration registration{{"tap", "tap NAME (presses and releases the middle of that canvas object)", &Tap}};

}  // namespace

Engine::CanvasRect* FindTappable(Engine::World& world, const std::string& name, std::string& covering) {
    const Engine::Screen& screen = world.Services().Resolve<Engine::Screen>();
    const Engine::Rect whole{{0, 0}, screen.Size()};
    for (Engine::CanvasRect* rect : world.AllScenes().FindAll<Engine::CanvasRect>()) {
        if (!IsNamed(rect->Self(), name) || !rect->IsActiveAndEnabled()) continue;
        // The layout is brought up to date before the rectangle is read, or the middle could be
        // that of an earlier layout.
        if (Engine::Canvas* canvas = rect->OwningCanvas()) canvas->UpdateLayout();
        const Engine::Vec2 middle = rect->ScreenRect().Center();
        if (!Engine::CanvasGraphic::Contains(whole, middle) || !IsSeen(*rect)) continue;
        const std::vector<Engine::CanvasHit> hits = Engine::RaycastCanvases(middle);
        // A press that lands on the object, on a part of it, or on what it is drawn over, is not covered.
        const Engine::Object* top = hits.empty() ? nullptr : &hits.front().Graphic->Self();
        // A button hit on its label passes by the first test, and a label whose button takes the
        // hit by the second. A hit on a sibling passes neither, and the search goes on to the next
        // object of that name.
        if (!top || !(top->IsAtOrBelow(rect->Self()) || rect->Self().IsAtOrBelow(*top))) {
            covering = hits.empty() ? "nothing that takes presses" : hits.front().Graphic->Self().Path();
            continue;
        }
        return rect;
    }
    return nullptr;
}

void TapMiddle(Driver& driver, const Engine::CanvasRect& rect) {
    // The point is worked out once, before any frame runs: the release then falls where the press
    // did, and `rect` is not touched after a press that may have closed its window.
    const Engine::Vec2 middle = rect.ScreenRect().Center();
    Engine::Pointers& pointers = driver.Game().GameWorld().Services().Resolve<Engine::Pointers>();
    const double frame = 1.0 / driver.Game().Settings().FramesPerSecond;
    pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Down, .Position = middle});
    // A frame runs between the two, so that the game sees the pointer down before it goes up; the
    // second wait lets it act on the release before the next command.
    driver.Wait(frame);
    pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Up, .Position = middle});
    driver.Wait(frame);
}

}  // namespace Play
