/*
 * Follows one press through three flags: the press sets them up, leaving or dragging spoils it,
 * and the release picks UpImpl or FailedUpImpl. Subclasses change the outcome through the Impl
 * hooks, which is why the code asks IsInteractiveImpl instead of reading the field. Drags are
 * passed to the scroll view whatever the state of the press.
 */
#include "ui/buttons/BaseButton.h"

#include "engine/canvas/ScrollView.h"

namespace CodeBase {

void BaseButton::Describe(Fields<BaseButton>& fields) {
    fields("_autoSetParentScrollRect", &BaseButton::_autoSetParentScrollRect)(
        "_parentScrollRect", &BaseButton::_parentScrollRect)("_isInteractive", &BaseButton::_isInteractive)(
        "_dragCheck", &BaseButton::_dragCheck);
}

void BaseButton::SetInteractivity(bool value) {
    // The exchange stores the new value and yields the old one, so setting true on a button that
    // is already true announces nothing.
    if (value == std::exchange(_isInteractive, value)) return;
    UpdateInteractivityImpl();
}

void BaseButton::SetScrollRect(Engine::ScrollView* scrollView) { _parentScrollRect = scrollView; }

void BaseButton::UpdateInteractivityImpl() {
    if (IsInteractiveImpl()) {
        ToInteractiveImpl();
    } else {
        ToNonInteractiveImpl();
    }
}

void BaseButton::ToInteractiveImpl() {
    OnIntractabilityChanged(true);
    OnInteractive();
}

void BaseButton::ToNonInteractiveImpl() {
    OnIntractabilityChanged(false);
    OnNonInteractive();
}

void BaseButton::WhenStarted() {
    // Announces the starting state, so that listeners already attached can match it without
    // asking.
    UpdateInteractivityImpl();
    if (_autoSetParentScrollRect) _parentScrollRect = Self().FindInParent<Engine::ScrollView>();
}

void BaseButton::OnPointerDown(const Engine::CanvasPointer&) {
    if (!IsInteractiveImpl()) return;
    _isHovered = true;
    _isDragged = false;
    _isPressed = true;
    DownImpl();
}

void BaseButton::OnPointerUp(const Engine::CanvasPointer&) {
    // Cleared on every release, so that a press begun while the button could not be pressed never completes.
    const bool wasPressed = std::exchange(_isPressed, false);
    const bool wasHovered = std::exchange(_isHovered, false);
    if (!wasPressed || !IsInteractiveImpl()) return;
    // Pressing, sliding off and releasing gives a failed up. Nothing handles the pointer's return,
    // so sliding back on before the release does not rescue the click.
    if (wasHovered && !_isDragged) {
        UpImpl();
    } else {
        FailedUpImpl();
    }
}

void BaseButton::OnPointerExit(const Engine::CanvasPointer&) {
    if (IsInteractiveImpl()) _isHovered = false;
}

Engine::ScrollView* BaseButton::ScrollTarget() const {
    Engine::ScrollView* view = _parentScrollRect.Get();
    // Null also when the list's object is inactive; the drag handlers then pass nothing on.
    return view && view->Self().IsActive() ? view : nullptr;
}

void BaseButton::OnBeginDrag(const Engine::CanvasPointer& pointer) {
    if (Engine::ScrollView* view = ScrollTarget()) view->OnBeginDrag(pointer);
}

void BaseButton::OnDrag(const Engine::CanvasPointer& pointer) {
    // Stays set until the next press clears it. With the check off, a press that was dragged but
    // never left the button still counts as a click.
    if (_dragCheck) _isDragged = true;
    if (Engine::ScrollView* view = ScrollTarget()) view->OnDrag(pointer);
}

void BaseButton::OnEndDrag(const Engine::CanvasPointer& pointer) {
    if (Engine::ScrollView* view = ScrollTarget()) view->OnEndDrag(pointer);
}

}  // namespace CodeBase
