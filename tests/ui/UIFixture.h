#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UIFakes.h"
#include "core/assets/AssetsProvider.h"
#include "engine/inject/Container.h"
#include "engine/platform/Device.h"
#include "support/WorldTest.h"
#include "ui/IUIMediator.h"
#include "ui/windows/UIWindow.h"

namespace Testing {

/// The real UI services, bound as the game binds them, over the real UI root and a window table of test windows:
/// menus `MainMenu`, `HUD`, `Completed` and `Failed`, the overlay `Settings`, and `Debug`, whose template has no
/// window. `RateUs` has no template.
class UIFixture : public WorldTest {
protected:
    UIFixture();

    /// Reads the window table, builds the root and waits for the warm-up.
    void ConstructUI();
    /// Opens through the awaited form and waits for the load.
    CodeBase::UIWindow& Open(CodeBase::eUIWindows key, bool isMenu, bool now);
    static float Opacity(const CodeBase::UIWindow& window);

    /// Keys and template addresses, read when the UI is built.
    std::vector<std::pair<std::string, std::string>> windowTable;
    Engine::Device& device;
    CodeBase::AssetsProvider assets;
    FakeConfigs configs;
    FakeProgress progress;
    Engine::Container application;
    CodeBase::IUIMediator& ui;
};

}  // namespace Testing
