/*
 * Declares a registry in which one window may stand under several keys and several windows under
 * one key.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/windows/IUIWindowsRegistry.h"

namespace CodeBase {

class IDestroyable;

class UIWindowsRegistry final : public IUIWindowsRegistry, public Engine::Tracked {
public:
    void Register(eUIWindows key, UIWindow& window) override;
    void Unregister(eUIWindows key, UIWindow& window) override;
    // The list itself, not a copy: later registrations and removals show through the reference,
    // and may invalidate iterators into it.
    const std::vector<Engine::Ref<UIWindow>>& GetWindowsByKey(eUIWindows key) override;
    Engine::Ref<UIWindow> GetWindowByKey(eUIWindows key) override;

private:
    bool IsListed(const UIWindow& window) const;
    void WhenWindowDestroyed(IDestroyable& destroyed);

    // Each list is in registration order without duplicates. Asking for an unknown key adds an
    // empty list.
    std::map<eUIWindows, std::vector<Engine::Ref<UIWindow>>> _registry;
};

}  // namespace CodeBase
