#pragma once

#include <vector>

#include "core/UIWindows.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace CodeBase {

class UIWindow;

/// Every live window under its key, in the order registered, until its object is destroyed.
class IUIWindowsRegistry {
public:
    virtual ~IUIWindowsRegistry() = default;

    /// Raised after a registered window was destroyed and removed from every list.
    Engine::Event<UIWindow&> OnWindowDestroyed;

    /// Registering a window twice under one key keeps one entry.
    virtual void Register(eUIWindows key, UIWindow& window) = 0;
    virtual void Unregister(eUIWindows key, UIWindow& window) = 0;
    virtual const std::vector<Engine::Ref<UIWindow>>& GetWindowsByKey(eUIWindows key) = 0;
    /// The first of the key, or none.
    virtual Engine::Ref<UIWindow> GetWindowByKey(eUIWindows key) = 0;
};

}  // namespace CodeBase
