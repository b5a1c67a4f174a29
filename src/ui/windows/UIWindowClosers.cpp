/*
 * Three independent components tied to the closing of a window: one starts the close when the game
 * enters a state, the other two react to it. They listen to different sources. UIWindow raises its
 * OnClose for immediate and animated closes alike, whereas the animations raise theirs only for an
 * animated one.
 */
#include "ui/windows/UIWindowClosers.h"

#include "core/states/IGameStateMachine.h"
#include "engine/canvas/Effects.h"
#include "engine/scene/Object.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowAnimations.h"

namespace CodeBase {

void UIWindowCloser::Describe(Engine::Fields<UIWindowCloser>& fields) {
    fields("_closeOnStateChange", &UIWindowCloser::_closeOnStateChange)("_closeNow", &UIWindowCloser::_closeNow)(
        "_destroy", &UIWindowCloser::_destroy);
}

void UIWindowCloser::WhenCreated() { _window = &Get<UIWindow>(); }

void UIWindowCloser::WhenEnabled() {
    // The state machine is used unchecked here, so Construct has to run before the component is
    // enabled, unless closing on state change is off.
    if (_closeOnStateChange) _gameStateMachine->OnEnter.Add(this, &UIWindowCloser::CloseWindow);
}

void UIWindowCloser::WhenDisabled() {
    if (_closeOnStateChange) _gameStateMachine->OnEnter.Remove(this, &UIWindowCloser::CloseWindow);
}

// Entering several states in a row is harmless, because Close ignores a window that is no longer
// open.
void UIWindowCloser::CloseWindow(IExitableGameState&) { _window->Close(_closeNow, _destroy); }

void UIWindowCloseObjectsDestroyer::Describe(Engine::Fields<UIWindowCloseObjectsDestroyer>& fields) {
    fields("_objectsToDestroy", &UIWindowCloseObjectsDestroyer::_objectsToDestroy);
}

void UIWindowCloseObjectsDestroyer::WhenCreated() { _window = &Get<UIWindow>(); }

void UIWindowCloseObjectsDestroyer::WhenEnabled() {
    _window->OnClose.Add(this, &UIWindowCloseObjectsDestroyer::DestroyObjects);
}

void UIWindowCloseObjectsDestroyer::WhenDestroyed() {
    // The window is a component of the same object and may already be gone during teardown.
    if (_window) _window->OnClose.Remove(this, &UIWindowCloseObjectsDestroyer::DestroyObjects);
}

void UIWindowCloseObjectsDestroyer::DestroyObjects() {
    for (const Engine::Ref<Engine::Object>& object : _objectsToDestroy) {
        // An entry may have been destroyed earlier by its real owner.
        if (object) object->Destroy();
    }
}

void UIShadowsDisabler::Describe(Engine::Fields<UIShadowsDisabler>& fields) {
    fields("_uiShadowComponents", &UIShadowsDisabler::_uiShadowComponents);
}

void UIShadowsDisabler::WhenCreated() { _animations = &Get<UIWindowAnimations>(); }

// An immediate close does not raise this event and so leaves the shadows as they are.
void UIShadowsDisabler::WhenEnabled() { _animations->OnClose.Add(this, &UIShadowsDisabler::DisableShadows); }

void UIShadowsDisabler::WhenDisabled() { _animations->OnClose.Remove(this, &UIShadowsDisabler::DisableShadows); }

void UIShadowsDisabler::DisableShadows() {
    for (const Engine::Ref<Engine::Shadow>& shadow : _uiShadowComponents) {
        if (shadow) shadow->SetEnabled(false);
    }
}

}  // namespace CodeBase
