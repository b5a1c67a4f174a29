#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/System.h"

namespace Engine {

class CanvasGraphic;
class Pointers;
struct PointerEvent;
struct Screen;

/// One graphic under a screen point.
struct CanvasHit {
    CanvasGraphic* Graphic = nullptr;
    bool Interactable = true;  ///< Whether its groups let it be told of presses.
};

/// Every graphic that takes presses under a screen point, over all canvases, the topmost first. A graphic under a
/// group that lets presses through, or outside a mask above it, is left out.
std::vector<CanvasHit> RaycastCanvases(Vec2 screen);
/// Whether a press there lands on the canvas rather than on the world beneath it.
bool IsOverCanvas(Vec2 screen);

/// Turns raw pointer events into the canvas receivers' down, up, click, enter, exit and drag events.
class CanvasPointers final : public System {
public:
    CanvasPointers(Pointers& pointers, Screen& screen);

    /// How far a press moves before it is a drag, in desktop points.
    float DragThreshold = 10;

private:
    struct Press {
        Ref<Object> Hit;  ///< Under the pointer when it went down.
        Vec2 Position;
        Vec2 Last;
        bool IsPressed = false;
        bool IsDragging = false;
        std::vector<Ref<Object>> Entered;  ///< Receivers told of an enter and not yet of an exit.
    };

    void Handle(const PointerEvent& event);
    void Hover(Press& press, Object* over, const CanvasPointer& pointer);

    Pointers& _pointers;
    Screen& _screen;
    std::map<int, Press> _presses;
};

}  // namespace Engine
