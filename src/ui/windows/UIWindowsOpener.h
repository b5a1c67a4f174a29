#pragma once

#include "engine/base/Ref.h"
#include "ui/windows/IUIWindowsOpener.h"

namespace CodeBase {

class IUIFactory;
class IUIWindowsRegistry;

class UIWindowsOpener final : public IUIWindowsOpener, public Engine::Tracked {
public:
    UIWindowsOpener(IUIFactory& uiFactory, IUIWindowsRegistry& windowsRegistry)
        : _uiFactory(uiFactory), _windowsRegistry(windowsRegistry) {}

    void OpenWindow(eUIWindows key, bool isMenu, bool now, OnOpenCallback onOpen = {}) override;
    Engine::Task<Engine::Ref<UIWindow>> OpenWindowAsync(eUIWindows key, bool isMenu, bool now) override;
    Engine::Ref<UIWindow> OpenWindowSync(eUIWindows key, bool isMenu, bool now) override;
    void Construct(Engine::Object& uiRoot, Engine::Object& windowsContainer) override;
    void CloseAll(eUIWindows key, bool now) override;
    void CloseCurrentMenu(bool now) override;

private:
    bool HasRoot() const;
    /// The window comes from the factory, in its closed state, and is registered as it starts to open.
    Engine::Task<Engine::Ref<UIWindow>> CreateAndOpen(eUIWindows key, bool now, OnOpenCallback onOpen);
    UIWindow& OpenCreated(Engine::Object& created, eUIWindows key, bool now, const OnOpenCallback& onOpen);
    Engine::Task<> OpenMenu(eUIWindows key, bool now, OnOpenCallback onOpen);
    /// Closes, with destroy, the current menu if it still exists and is open.
    void CloseMenu(bool now);
    OnOpenCallback ReplacingMenu(bool now, OnOpenCallback onOpen);
    void RaiseClosed(UIWindow& window) { OnWindowClosed(window); }

    IUIFactory& _uiFactory;
    IUIWindowsRegistry& _windowsRegistry;
    Engine::Ref<Engine::Object> _uiRoot;
    Engine::Ref<Engine::Object> _windowsContainer;
    Engine::Ref<UIWindow> _openMenu;
};

}  // namespace CodeBase
