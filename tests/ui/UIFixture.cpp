/*
 * Wires the UI services to fake configs, fake progress and an asset provider, then builds the UI
 * from JSON held in memory. The constructor binds the container, resolves the mediator and adds
 * the window templates, but builds no UI yet. ConstructUI later turns windowTable into config
 * records and runs the construction, so a test can change the table before that call, and Open
 * depends on it having been made.
 */
#include "UIFixture.h"

#include "core/configs/GameConfigs.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/canvas/Groups.h"
#include "ui/UIComponents.h"
#include "ui/UIInstaller.h"

namespace Testing {

using namespace CodeBase;

namespace {

// Returns the container it was given so that the binding can run inside the initializer of ui, a
// reference that must be bound there. This needs application and the fakes declared ahead of ui,
// because members are initialised in declaration order.
Engine::Container& Bound(Engine::Container& application, AssetsProvider& assets, FakeConfigs& configs,
                         FakeProgress& progress) {
    application.BindInstance<IAssetsProvider>(assets);
    application.BindInstance<IConfigsService>(configs);
    application.BindInstance<IPersistentProgressService>(progress);
    BindUIServices(application);
    return application;
}

}  // namespace

UIFixture::UIFixture()
    : device(world.AddSystem<Engine::Device>("US")),
      application(&world.AllScenes().ProjectServices()),
      ui(Bound(application, assets, configs, progress).Resolve<IUIMediator>()) {
    RegisterUIComponents(world.Types());
    AddAsset("test/windows/Menu.json", R"({"template": "ui/Window"})");
    AddAsset("test/windows/Hud.json", R"({"template": "ui/Window"})");
    AddAsset("test/windows/Completed.json", R"({"template": "ui/Window"})");
    AddAsset("test/windows/Failed.json", R"({"template": "ui/Window"})");
    AddAsset("test/windows/Settings.json", R"({"template": "ui/Window"})");
    AddAsset("test/windows/NoWindow.json", R"({"components": {"CanvasRect": {}}})");
    windowTable = {{"MainMenu", "test/windows/Menu"},       {"HUD", "test/windows/Hud"},
                   {"Completed", "test/windows/Completed"}, {"Failed", "test/windows/Failed"},
                   {"Settings", "test/windows/Settings"},   {"Debug", "test/windows/NoWindow"}};
}

void UIFixture::ConstructUI() {
    std::string windows;
    for (const auto& [key, address] : windowTable) {
        // The doubled braces print as single ones, so one entry reads {"Key": "HUD", "Template":
        // "test/windows/Hud"}, with a comma before all but the first.
        windows +=
            fmt::format("{}{{\"Key\": \"{}\", \"Template\": \"{}\"}}", windows.empty() ? "" : ", ", key, address);
    }
    auto table = std::make_shared<UIConfig>();
    Engine::JsonReader::Parse(fmt::format(R"({{"_templates": [{}], "_flyingItems": [
        {{"Key": "GoldRewardFly", "Sprite": "ui/Coin", "Size": [60, 40], "PreserveAspect": true}}]}})",
                                          windows),
                              "test")
        .ReadInto(*table);
    configs.Records.push_back(table);
    configs.Records.push_back(std::make_shared<GeneralConfig>());
    const Engine::Task<> construct = ui.Construct();
    Step(3);  // the root, then the two templates one after the other
    // A failed assertion here returns from this helper only; the calling test carries on.
    ASSERT_TRUE(construct.HasSucceeded());
}

UIWindow& UIFixture::Open(eUIWindows key, bool isMenu, bool now) {
    const Engine::Task<Engine::Ref<UIWindow>> open = ui.OpenWindowAsync(key, isMenu, now);
    Step();
    // The result is dereferenced unchecked, so this suits keys whose window opens within one step.
    return *open.Result();
}

float UIFixture::Opacity(const UIWindow& window) { return window.Get<Engine::CanvasGroup>().Alpha; }

}  // namespace Testing
