#include "ui/windows/UIWindowsRegistry.h"

#include <algorithm>

#include "ui/windows/UIWindow.h"

namespace CodeBase {

void UIWindowsRegistry::Register(eUIWindows key, UIWindow& window) {
    std::vector<Engine::Ref<UIWindow>>& windows = _registry[key];
    if (std::find(windows.begin(), windows.end(), &window) != windows.end()) return;
    windows.emplace_back(window);
    window.OnDestroyed.Add(this, &UIWindowsRegistry::WhenWindowDestroyed);
}

void UIWindowsRegistry::Unregister(eUIWindows key, UIWindow& window) {
    std::erase(_registry[key], &window);
    window.OnDestroyed.Remove(this, &UIWindowsRegistry::WhenWindowDestroyed);
}

const std::vector<Engine::Ref<UIWindow>>& UIWindowsRegistry::GetWindowsByKey(eUIWindows key) { return _registry[key]; }

Engine::Ref<UIWindow> UIWindowsRegistry::GetWindowByKey(eUIWindows key) {
    const std::vector<Engine::Ref<UIWindow>>& windows = GetWindowsByKey(key);
    return windows.empty() ? nullptr : windows.front();
}

void UIWindowsRegistry::WhenWindowDestroyed(IDestroyable& destroyed) {
    auto& window = dynamic_cast<UIWindow&>(destroyed);
    for (auto& [key, windows] : _registry) std::erase(windows, &window);
    OnWindowDestroyed(window);
}

}  // namespace CodeBase
