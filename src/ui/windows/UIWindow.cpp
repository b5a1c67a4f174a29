/*
 * Keeps a window's open flag and raises its events, while the animations component on the same
 * object does the visible work and the final destruction.
 */
#include "ui/windows/UIWindow.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/scene/Object.h"
#include "ui/windows/UIWindowAnimations.h"

namespace CodeBase {

void UIWindow::Describe(Engine::Fields<UIWindow>& fields) { fields("_contentParent", &UIWindow::_contentParent); }

void UIWindow::WhenCreated() { _animations = &Get<UIWindowAnimations>(); }

void UIWindow::Open(bool now) {
    if (_isOpen) return;
    _isOpen = true;
    _animations->PlayOpen(now);
    OnOpen();
}

void UIWindow::Close(bool now, bool destroy, CloseCallback callback) {
    if (!_isOpen) return;
    // Cleared before the animation starts, so a second Close, even from the callback, does
    // nothing. With `now` the callback runs before OnClose is raised.
    _isOpen = false;
    auto completion = [this, callback = std::move(callback)] {
        if (callback) callback(*this);
    };
    if (destroy) {
        _animations->PlayCloseAndDestroy(now, std::move(completion));
    } else {
        _animations->PlayClose(now, std::move(completion));
    }
    OnClose();
}

void UIWindow::Destroy() { Self().Destroy(); }

void UIWindow::WhenDestroyed() { OnDestroyed(*this); }

}  // namespace CodeBase
