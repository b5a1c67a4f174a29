/*
 * Keeps lists of windows by key and drops a window from them when it is destroyed. Register and
 * Unregister edit one key's list, and IsListed tells them whether the window is still held under
 * another key, which decides when to start or stop following its destruction. WhenWindowDestroyed
 * clears the window from the lists and then passes the news on through OnWindowDestroyed.
 */
#include "ui/windows/UIWindowsRegistry.h"

#include <algorithm>

#include "ui/windows/UIWindow.h"

namespace CodeBase {

void UIWindowsRegistry::Register(eUIWindows key, UIWindow& window) {
    std::vector<Engine::Ref<UIWindow>>& windows = _registry[key];
    if (std::find(windows.begin(), windows.end(), &window) != windows.end()) return;
    // Followed once, whatever its keys, so that its destruction is told once.
    if (!IsListed(window)) window.OnDestroyed.Add(this, &UIWindowsRegistry::WhenWindowDestroyed);
    // Added only after the IsListed test above: listed earlier, the window would look already
    // followed and its destruction would go unnoticed.
    windows.emplace_back(window);
}

void UIWindowsRegistry::Unregister(eUIWindows key, UIWindow& window) {
    // Erased before the IsListed test, so that the test sees only the window's remaining keys.
    std::erase(_registry[key], &window);
    if (!IsListed(window)) window.OnDestroyed.Remove(this, &UIWindowsRegistry::WhenWindowDestroyed);
}

bool UIWindowsRegistry::IsListed(const UIWindow& window) const {
    return std::ranges::any_of(_registry, [&window](const auto& entry) {
        return std::find(entry.second.begin(), entry.second.end(), &window) != entry.second.end();
    });
}

const std::vector<Engine::Ref<UIWindow>>& UIWindowsRegistry::GetWindowsByKey(eUIWindows key) { return _registry[key]; }

// The earliest registered window still listed under the key, or null when there is none.
Engine::Ref<UIWindow> UIWindowsRegistry::GetWindowByKey(eUIWindows key) {
    const std::vector<Engine::Ref<UIWindow>>& windows = GetWindowsByKey(key);
    return windows.empty() ? nullptr : windows.front();
}

void UIWindowsRegistry::WhenWindowDestroyed(IDestroyable& destroyed) {
    auto& window = dynamic_cast<UIWindow&>(destroyed);
    // Cleared from the lists first, so listeners of OnWindowDestroyed no longer find the window
    // here.
    for (auto& [key, windows] : _registry) std::erase(windows, &window);
    OnWindowDestroyed(window);
}

}  // namespace CodeBase
