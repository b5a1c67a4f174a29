/*
 * Creates windows through the factory, opens them and keeps track of the current menu. Overlays
 * and menus alike pass through OpenCreated, which announces, opens and registers the window; menus
 * additionally close the one in `_openMenu`. That reference is replaced only after the new window
 * has opened, so until then it still names the menu to close.
 */
#include "ui/windows/UIWindowsOpener.h"

#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "ui/IUIFactory.h"
#include "ui/windows/IUIWindowsRegistry.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {

void UIWindowsOpener::Construct(Engine::Object& uiRoot, Engine::Object& windowsContainer) {
    _uiRoot = uiRoot;
    _windowsContainer = windowsContainer;
}

bool UIWindowsOpener::HasRoot() const {
    // Checked on each open, as Construct may not have run yet or the objects may have been
    // destroyed since.
    if (_uiRoot && _windowsContainer) return true;
    Engine::Log::Error("Can't create menu - no ui root, instantiate ui root first.");
    return false;
}

void UIWindowsOpener::OpenWindow(eUIWindows key, bool isMenu, bool now, OnOpenCallback onOpen) {
    if (!HasRoot()) return;
    if (isMenu) {
        OpenMenu(key, now, std::move(onOpen));
    } else {
        CreateAndOpen(key, now, std::move(onOpen));
    }
}

// The old menu stays up while the new one loads. If B and C load while A is current and B finishes
// first, B closes A and C then closes B.
Engine::Task<> UIWindowsOpener::OpenMenu(eUIWindows key, bool now, OnOpenCallback onOpen) {
    _openMenu = co_await CreateAndOpen(key, now, ReplacingMenu(now, std::move(onOpen)));
}

Engine::Task<Engine::Ref<UIWindow>> UIWindowsOpener::OpenWindowAsync(eUIWindows key, bool isMenu, bool now) {
    if (!HasRoot()) co_return nullptr;
    if (!isMenu) co_return co_await CreateAndOpen(key, now, {});
    CloseMenu(now);
    // A menu that became current during the load is closed too, or two menus would stay open for good.
    Engine::Ref<UIWindow> window = co_await CreateAndOpen(key, now, ReplacingMenu(now, {}));
    _openMenu = window;
    co_return window;
}

Engine::Ref<UIWindow> UIWindowsOpener::OpenWindowSync(eUIWindows key, bool isMenu, bool now) {
    if (!HasRoot()) return nullptr;
    if (isMenu) CloseMenu(now);
    UIWindow& window = OpenCreated(*_uiFactory.CreateWindowSync(key, *_windowsContainer), key, now, {});
    if (isMenu) _openMenu = window;
    return window;
}

// The callback is taken by value because it must outlive the wait for the factory.
Engine::Task<Engine::Ref<UIWindow>> UIWindowsOpener::CreateAndOpen(eUIWindows key, bool now, OnOpenCallback onOpen) {
    const Engine::Ref<Engine::Object> created = co_await _uiFactory.CreateWindow(key, *_windowsContainer);
    co_return OpenCreated(*created, key, now, onOpen);
}

UIWindow& UIWindowsOpener::OpenCreated(Engine::Object& created, eUIWindows key, bool now,
                                       const OnOpenCallback& onOpen) {
    auto* window = created.Find<UIWindow>();
    if (!window) {
        // Removes the unusable object before throwing, or it would stay in the container.
        created.Destroy();
        throw Engine::Error("The window template of {} has no UIWindow", Engine::NameOf(key));
    }
    // The key is set first so that the callback and the event's listeners can read it.
    // Registration comes last, so they do not find the window in the registry yet.
    window->SetID(key);
    if (onOpen) onOpen(*window);
    OnWindowOpen(*window);
    window->Open(now);
    _windowsRegistry.Register(key, *window);
    return *window;
}

UIWindowsOpener::OnOpenCallback UIWindowsOpener::ReplacingMenu(bool now, OnOpenCallback onOpen) {
    return [this, now, onOpen = std::move(onOpen)](UIWindow& window) {
        CloseMenu(now);
        if (onOpen) onOpen(window);
    };
}

void UIWindowsOpener::CloseMenu(bool now) {
    if (_openMenu) _openMenu->Close(now, true);
}

void UIWindowsOpener::CloseCurrentMenu(bool now) {
    // The reference is not cleared: a repeated call meets a window that is no longer open and does
    // nothing.
    if (_openMenu) _openMenu->Close(now, true, [this](UIWindow& window) { RaiseClosed(window); });
}

void UIWindowsOpener::CloseAll(eUIWindows key, bool now) {
    // A copy: a close at once destroys only at the end of the frame, but a callback may open or close others.
    const std::vector<Engine::Ref<UIWindow>> windows = _windowsRegistry.GetWindowsByKey(key);
    // Newest first. A window still fading out is in the list too, but its Close returns early, so
    // its end is not reported twice.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it) (*it)->Close(now, true, [this](UIWindow& window) { RaiseClosed(window); });
    }
}

}  // namespace CodeBase
