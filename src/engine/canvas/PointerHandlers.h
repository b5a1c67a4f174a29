#pragma once

#include "engine/base/Math.h"

namespace Engine {

class Object;

/// What a canvas receiver is told of a pointer. Positions are screen pixels from the bottom left.
struct CanvasPointer {
    int Id = 0;
    Vec2 Position;
    Vec2 PressPosition;
    Vec2 Delta;  ///< Since the pointer's last event.
    bool IsTouch = false;
    /// The object whose graphic was under the pointer at this event; null over nothing.
    Object* Over = nullptr;
};

// A component takes the events it implements these for. Each goes to the nearest receiver at or above the
// topmost graphic under the pointer, and only while that graphic's groups are interactable.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const CanvasPointer& pointer) = 0;
};

/// Told of the release of a press that it was told of, wherever the release happens.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const CanvasPointer& pointer) = 0;
};

/// Told when a press and its release both land on it, and the press did not turn into a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const CanvasPointer& pointer) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const CanvasPointer& pointer) = 0;
};

/// Also told when a touch ends over it, since a lifted finger is nowhere.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const CanvasPointer& pointer) = 0;
};

/// A press that moves past the drag threshold becomes a drag of the receiver found where it began.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const CanvasPointer&) {}
    virtual void OnDrag(const CanvasPointer& pointer) = 0;
    virtual void OnEndDrag(const CanvasPointer&) {}
};

}  // namespace Engine
