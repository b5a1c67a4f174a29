/*
 * Takes control changes from devices, records which controls are held and passes each change to
 * the attached action sets. Pointer events are translated into mouse and touch controls and go
 * through the same Feed as everything else. Deltas add up over a frame until EndFrame feeds them
 * back to zero.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/ActionSet.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Clock.h"

namespace Engine {

Input::Input(Pointers& pointers, const Clock* clock) : _clock(clock) { pointers.OnEvent.Add(this, &Input::OnPointer); }

ProcessorContext Input::Context() const {
    return _clock ? ProcessorContext{_clock->Delta(), _clock->FrameCount()} : ProcessorContext{};
}

void Input::Feed(const ControlChange& change) {
    const auto key = std::make_pair(change.Device, std::string(change.Control));
    if (change.Value == Vec2(0)) {
        _held.erase(key);
    } else {
        _held[key] = change.Value;
    }
    OnChange(change);
    const std::string fullPath = fmt::format("<{}>/{}", LayoutOf(change.Device), change.Control);
    // An action's subscriber may destroy a set, or make one.
    const std::vector<ActionSet*> sets = _sets;
    for (ActionSet* set : sets) {
        // The copy may hold a set destroyed meanwhile, so its pointer is looked up in the live
        // list before use. A set made during the loop first hears the next change.
        if (std::ranges::find(_sets, set) != _sets.end()) set->Feed(change, fullPath);
    }
}

void Input::FeedStick(DeviceKind device, std::string_view control, Vec2 value) {
    const std::string name(control);
    Feed({device, name, value});
    Feed({device, name + "/x", {value.x, 0}});
    Feed({device, name + "/y", {value.y, 0}});
    // Opposite directions are fed together, so one returns to 0 as the stick crosses over: (-0.5,
    // 0.2) gives left 0.5, right 0, up 0.2 and down 0.
    Feed({device, name + "/up", {std::max(value.y, 0.0f), 0}});
    Feed({device, name + "/down", {std::max(-value.y, 0.0f), 0}});
    Feed({device, name + "/left", {std::max(-value.x, 0.0f), 0}});
    Feed({device, name + "/right", {std::max(value.x, 0.0f), 0}});
}

void Input::EndFrame() {
    // The assignment inside the braces clears the stored delta and feeds that zero, before the
    // sets end their frame.
    if (_mouseDelta != Vec2(0)) Feed({DeviceKind::Mouse, "delta", _mouseDelta = Vec2(0)});
    if (_touchDelta != Vec2(0)) Feed({DeviceKind::Touchscreen, "delta", _touchDelta = Vec2(0)});
    const std::vector<ActionSet*> sets = _sets;
    for (ActionSet* set : sets) set->EndFrame();
}

void Input::Attach(ActionSet& set) { _sets.push_back(&set); }

void Input::Detach(ActionSet& set) { std::erase(_sets, &set); }

void Input::OnPointer(const PointerEvent& event) {
    const bool isDown = event.Phase == PointerPhase::Down;
    const bool isUp = event.Phase == PointerPhase::Up || event.Phase == PointerPhase::Cancel;
    if (!event.IsTouch) {
        MovePointer(DeviceKind::Mouse, "", event.Position, _mousePosition, _mouseDelta);
        if (isDown || isUp) Feed({DeviceKind::Mouse, "leftButton", Vec2(isDown ? 1 : 0, 0)});
        return;
    }
    // Ids count from 1 and names from 0, so id 1 becomes "touch0/".
    const std::string touch = fmt::format("touch{}/", std::max(event.Id - 1, 0));
    if (isDown && _primaryTouch == 0) _primaryTouch = event.Id;
    const bool isPrimary = event.Id == _primaryTouch;
    Vec2 unusedDelta{0};
    Vec2& last = _touches[event.Id];
    // Starting from the touch's own position keeps the distance from the previous touch out of the
    // delta.
    if (isDown) last = event.Position;
    if (isDown && isPrimary) _touchPosition = event.Position;
    if (isDown) Feed({DeviceKind::Touchscreen, touch + "startPosition", event.Position});
    MovePointer(DeviceKind::Touchscreen, touch, event.Position, last, unusedDelta);
    if (isPrimary) MovePointer(DeviceKind::Touchscreen, "", event.Position, _touchPosition, _touchDelta);
    // The press follows the position, so whatever reacts to it finds the position up to date.
    if (isDown || isUp) {
        const Vec2 press(isDown ? 1 : 0, 0);
        Feed({DeviceKind::Touchscreen, touch + "press", press});
        if (isPrimary) Feed({DeviceKind::Touchscreen, "press", press});
    }
    if (isUp) {
        // The start position is cleared after the release, so handlers of the release can still
        // read it.
        Feed({DeviceKind::Touchscreen, touch + "startPosition", Vec2(0)});
        _touches.erase(event.Id);
        // A finger still down does not take over as primary; the next touch to go down does.
        if (isPrimary) _primaryTouch = 0;
    }
}

void Input::MovePointer(DeviceKind device, std::string_view prefix, Vec2 position, Vec2& last, Vec2& delta) {
    const std::string name(prefix);
    if (position != last) {
        delta += position - last;
        // The running total is fed, not the step: moves of 3 and then 4 pixels in one frame feed 3
        // and then 7.
        if (name.empty()) Feed({device, "delta", delta});
    }
    last = position;
    Feed({device, name + "position", position});
}

}  // namespace Engine
