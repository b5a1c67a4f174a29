#pragma once

#include <functional>

#include "core/UIWindows.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace Engine {
class Object;
}

namespace CodeBase {

class UIWindow;

/// Creates windows by key through the factory and opens and closes them. A menu replaces the current menu; an
/// overlay goes on top of it. Refuses every open, with an error logged, until it has the UI root.
class IUIWindowsOpener {
public:
    using OnOpenCallback = std::function<void(UIWindow&)>;

    virtual ~IUIWindowsOpener() = default;

    /// Raised with every created window before it opens.
    Engine::Event<UIWindow&> OnWindowOpen;
    /// Raised when a close started here has ended, before the window is destroyed.
    Engine::Event<UIWindow&> OnWindowClosed;

    /// Returns at once; `onOpen` runs once the window exists, before it opens.
    virtual void OpenWindow(eUIWindows key, bool isMenu, bool now, OnOpenCallback onOpen = {}) = 0;
    /// Completes with the opened window, or with none when there is no UI root.
    virtual Engine::Task<Engine::Ref<UIWindow>> OpenWindowAsync(eUIWindows key, bool isMenu, bool now) = 0;
    virtual Engine::Ref<UIWindow> OpenWindowSync(eUIWindows key, bool isMenu, bool now) = 0;
    virtual void Construct(Engine::Object& uiRoot, Engine::Object& windowsContainer) = 0;
    virtual void CloseAll(eUIWindows key, bool now) = 0;
    virtual void CloseCurrentMenu(bool now) = 0;
};

}  // namespace CodeBase
