#pragma once

#include <cstdint>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/System.h"

namespace Engine {

enum class PointerPhase : std::uint8_t { Down, Move, Up, Cancel };

/// One pointer's change, in screen pixels from the bottom left. A touch is reported once, never also as a mouse.
struct PointerEvent {
    int Id = 0;  ///< 0 for the mouse; touches count from 1.
    PointerPhase Phase = PointerPhase::Down;
    Vec2 Position;
    bool IsTouch = false;
};

/// The raw pointers of a frame, before any action map: what the canvas hit-tests and what actions read.
/// Events are raised in the input phase in the order they happened, so a press and release in one frame both arrive.
class Pointers final : public System {
public:
    /// Raises the event and keeps the primary pointer's state; also how the play driver presses.
    void Feed(const PointerEvent& event);

    Event<const PointerEvent&> OnEvent;

    Vec2 Position() const { return _position; }
    bool IsPressed() const { return _pressedCount > 0; }

    /// Whether a window drawn over everything, such as the developer's console, holds the pointer: then neither
    /// the canvases nor the game act on it.
    bool IsOverOverlay() const { return _isOverOverlay; }
    void SetOverOverlay(bool isOver) { _isOverOverlay = isOver; }

private:
    bool _isOverOverlay = false;
    Vec2 _position;
    int _pressedCount = 0;
};

}  // namespace Engine
