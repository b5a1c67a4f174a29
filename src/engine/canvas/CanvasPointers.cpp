/*
 * Finds the graphics under a screen point and turns raw pointer events into calls on the receivers
 * at or above them. `Handle` keeps one `Press` for each pointer id, which carries the pressed
 * object, the last position and the entered objects from one event to the next. Down, up, click
 * and drag go to the nearest receiver up the tree, while `Hover` tells a whole chain of objects of
 * enter and exit.
 */
#include "engine/canvas/CanvasPointers.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGraphic.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"

namespace Engine {

std::vector<CanvasHit> RaycastCanvases(Vec2 screen) {
    std::vector<CanvasHit> hits;
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    // An event may come before the frame's layout, so rectangles are brought up to date before
    // they are tested.
    for (Canvas* canvas : canvases) canvas->UpdateLayout();
    // Canvases and their graphics are both listed back to front, so walking both backwards puts
    // the topmost hit first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<CanvasVisit> visits = VisitGraphics(**canvas);
        for (auto visit = visits.rbegin(); visit != visits.rend(); ++visit) {
            if (!visit->Graphic->TakesPresses || !visit->BlocksPointers) continue;
            if (!CanvasGraphic::Contains(visit->Clip, screen)) continue;
            Vec2 local;
            if (!visit->Graphic->ScreenToLocal(screen, local) || !visit->Graphic->IsHitAt(local)) continue;
            hits.push_back({visit->Graphic, visit->Interactable});
        }
    }
    return hits;
}

bool IsOverCanvas(Vec2 screen) { return !RaycastCanvases(screen).empty(); }

namespace {

/// The nearest live receiver of a kind at or above an object.
template <class Handler>
Handler* Receiver(Object* object, Object** holder = nullptr) {
    // At each object the first enabled match in component order wins. A null object gives null, so
    // callers need not check, and `holder` is written only on success.
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            Handler* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->IsActiveAndEnabled()) {
                if (holder) *holder = object;
                return handler;
            }
        }
    }
    return nullptr;
}

/// The object under the pointer that may be told of it: the topmost hit, unless its groups mute it.
Object* TopmostReceiving(Vec2 screen) {
    const std::vector<CanvasHit> hits = RaycastCanvases(screen);
    // Only the front hit counts: a muted graphic on top swallows the press instead of passing it
    // to what lies below.
    if (hits.empty() || !hits.front().Interactable) return nullptr;
    return &hits.front().Graphic->Self();
}

}  // namespace

CanvasPointers::CanvasPointers(Pointers& pointers, Screen& screen) : _pointers(pointers), _screen(screen) {
    pointers.OnEvent.Add(this, &CanvasPointers::Handle);
}

// Compares the old chain of objects with the new one, so what is in both hears nothing. Moving
// between two buttons of one panel exits the first and enters the second, and the panel stays
// entered. Exits run from the child up, enters from the parent down.
void CanvasPointers::Hover(Press& press, Object* over, const CanvasPointer& pointer) {
    std::vector<Ref<Object>> now;
    for (Object* object = over; object; object = object->Parent()) {
        if (Receiver<IPointerEnterHandler>(object) || Receiver<IPointerExitHandler>(object)) now.emplace_back(object);
    }
    const auto contains = [](const std::vector<Ref<Object>>& list, const Ref<Object>& object) {
        return std::ranges::any_of(list, [&object](const Ref<Object>& it) { return it.Get() == object.Get(); });
    };
    // Stored before any handler runs. Handlers may destroy objects, which is why each reference is
    // checked again in the loops.
    const std::vector<Ref<Object>> before = std::exchange(press.Entered, now);
    for (const Ref<Object>& object : before) {
        if (!object || contains(now, object)) continue;
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<IPointerExitHandler*>(component.get());
            if (handler && component->IsActiveAndEnabled()) handler->OnPointerExit(pointer);
        }
    }
    for (auto object = now.rbegin(); object != now.rend(); ++object) {
        if (!*object || contains(before, *object)) continue;
        for (const auto& component : (*object)->Components()) {
            auto* handler = dynamic_cast<IPointerEnterHandler*>(component.get());
            if (handler && component->IsActiveAndEnabled()) handler->OnPointerEnter(pointer);
        }
    }
}

void CanvasPointers::Handle(const PointerEvent& event) {
    Press& press = _presses[event.Id];
    Object* over = _pointers.IsOverOverlay() ? nullptr : TopmostReceiving(event.Position);
    // A finger that is not down left its last position where it was lifted, so its delta starts at
    // zero instead of jumping across the screen. A mouse keeps its delta between presses.
    const Vec2 last = press.IsPressed || !event.IsTouch ? press.Last : event.Position;
    CanvasPointer pointer{event.Id, event.Position, press.Position, event.Position - last, event.IsTouch, over};
    press.Last = event.Position;

    switch (event.Phase) {
        case PointerPhase::Down:
            // Kept for the whole press: drags and the release go to this object even when the
            // pointer has left it.
            press.Hit = over;
            press.Position = pointer.PressPosition = event.Position;
            press.IsPressed = true;
            press.IsDragging = false;
            pointer.Delta = {};
            Hover(press, over, pointer);
            if (auto* handler = Receiver<IPointerDownHandler>(over)) handler->OnPointerDown(pointer);
            break;
        case PointerPhase::Move:
            Hover(press, over, pointer);
            if (!press.IsPressed) break;
            // Without a drag receiver `IsDragging` stays false, so a press that wanders off and
            // comes back can still click.
            if (auto* handler = Receiver<IDragHandler>(press.Hit.Get())) {
                // At a density of 2, 10 points are 20 pixels, measured from where the press began.
                // The move that crosses it sends both `OnBeginDrag` and `OnDrag`.
                const float threshold = DragThreshold * _screen.Density;
                if (!press.IsDragging && glm::distance(event.Position, press.Position) >= threshold) {
                    press.IsDragging = true;
                    handler->OnBeginDrag(pointer);
                }
                if (press.IsDragging) handler->OnDrag(pointer);
            }
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            if (!press.IsPressed) break;
            press.IsPressed = false;
            Object* pressed = press.Hit.Get();
            if (auto* handler = Receiver<IPointerUpHandler>(pressed)) handler->OnPointerUp(pointer);
            Object* clicked = nullptr;
            Object* releasedOn = nullptr;
            auto* click = Receiver<IPointerClickHandler>(pressed, &clicked);
            // Both ends must climb to the same handler on the same object, so pressing a button's
            // label and releasing on its icon still clicks. A drag or a cancel never does.
            if (event.Phase == PointerPhase::Up && click && !press.IsDragging &&
                Receiver<IPointerClickHandler>(over, &releasedOn) == click && releasedOn == clicked) {
                click->OnPointerClick(pointer);
            }
            if (press.IsDragging) {
                // Cleared only now, because the click test above reads it.
                press.IsDragging = false;
                if (auto* handler = Receiver<IDragHandler>(pressed)) handler->OnEndDrag(pointer);
            }
            // A lifted finger, or a pointer that is gone, is over nothing.
            if (event.IsTouch || event.Phase == PointerPhase::Cancel) Hover(press, nullptr, pointer);
            press.Hit = nullptr;
            break;
        }
    }
}

}  // namespace Engine
