#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/input/Controls.h"
#include "engine/input/InputExtensions.h"
#include "engine/scene/System.h"

namespace Engine {

class ActionSet;
class Clock;
class Pointers;
struct PointerEvent;

/// Where every device's controls enter, in the order they changed: SDL's events, the raw pointers and the play
/// driver. It keeps each control's state and drives the actions of every live `ActionSet`.
/// A frame's "this frame" answers hold from the end of one frame to the end of the next.
class Input final : public System {
public:
    /// Pointer presses, moves and releases become the mouse's left button and position, or a touch's; a touch also
    /// has "touchN/startPosition", where it went down, for as long as it lasts.
    /// Without a clock, processors see no time pass.
    explicit Input(Pointers& pointers, const Clock* clock = nullptr);

    void Feed(const ControlChange& change);
    /// Feeds a stick or a direction pad and its "/up", "/down", "/left", "/right", "/x" and "/y".
    void FeedStick(DeviceKind device, std::string_view control, Vec2 value);

    /// Each change as it is fed, before any action hears of it.
    Event<const ControlChange&> OnChange;

    /// The controls that are not at rest, by device and control name.
    const std::map<std::pair<DeviceKind, std::string>, Vec2>& HeldControls() const { return _held; }

    /// Sets the frame's deltas back to nothing and ends the actions' frame; the world calls it after drawing.
    void EndFrame();

    /// The game's own processors and composites.
    InputExtensions Extensions;

    // For the action sets' use.
    ProcessorContext Context() const;
    void Attach(ActionSet& set);
    void Detach(ActionSet& set);

private:
    void OnPointer(const PointerEvent& event);
    void MovePointer(DeviceKind device, std::string_view prefix, Vec2 position, Vec2& last, Vec2& delta);

    const Clock* _clock;
    std::vector<ActionSet*> _sets;
    std::map<std::pair<DeviceKind, std::string>, Vec2> _held;
    Vec2 _mousePosition{0};
    Vec2 _mouseDelta{0};
    Vec2 _touchPosition{0};
    Vec2 _touchDelta{0};
    int _primaryTouch = 0;  ///< The touch that drives the screen's own press and position; 0 for none.
    std::map<int, Vec2> _touches;
};

}  // namespace Engine
