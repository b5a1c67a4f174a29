#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../../engine/canvas/CanvasFixture.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "engine/storage/Store.h"
#include "sdk/SdkComponents.h"
#include "sdk/cmp/CMP.h"
#include "sdk/cmp/RegionIdentifier.h"
#include "sdk/cmp/SavingSystem.h"
#include "support/WorldTest.h"
#include "ui/UIComponents.h"

namespace Testing {

/// A world with a data folder, a device in a region, web requests and the SDK's components, whose settings a test
/// may change before anything reads them.
class ConsentTest : public CanvasTest {
protected:
    TemporaryFolder folder;

    explicit ConsentTest(std::string region = "DE")
        : store(world.AddSystem<Engine::Store>(folder.Path())),
          device(world.AddSystem<Engine::Device>(std::move(region))),
          http(world.AddSystem<Engine::Http>()),
          links(world.AddSystem<Engine::Links>(false)) {
        CodeBase::RegisterUIComponents(world.Types());
        Halvoro::RegisterSdkComponents(world.Types());
        // The statics that a new application would put back.
        Halvoro::CMP::TCData = {};
        Halvoro::CMP::staticSDKStarter = {};
        Halvoro::RegionIdentifier::region = nullptr;
        TheScreen().Width = 540;
        TheScreen().Height = 960;
    }

    /// The store's writes end before the data folder goes.
    ~ConsentTest() override { store.Flush(); }

    /// The shipped settings with one member's value replaced, given as JSON.
    void SetSetting(const std::string& member, const std::string& value) {
        std::ifstream file(GameAssets() / "HalvoSDK/Settings.sdk.json");
        std::stringstream text;
        text << file.rdbuf();
        std::string settings = text.str();
        const std::size_t at = settings.find("\"" + member + "\"");
        ASSERT_NE(at, std::string::npos) << member;
        const std::size_t start = settings.find(':', at) + 1;
        const std::size_t end = settings.find_first_of(",\n}", start);
        settings.replace(start, end - start, " " + value);
        AddAsset("HalvoSDK/Settings.sdk.json", settings);
    }

    std::filesystem::path RecordPath() const { return folder.Path() / "Halvoro.CMP.TCData"; }

    std::string Entry(const std::string& key) const { return store.Text(key).value_or("<none>"); }

    /// Presses and releases the middle of the named object of the screens, then lets a frame pass.
    void TapObject(Engine::Object& root, const std::string& path) {
        Engine::Object* object = root.FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        Step();
        Tap(object->Get<Engine::CanvasRect>().ScreenRect().Center());
        Step();
    }

    Engine::Store& store;
    Engine::Device& device;
    Engine::Http& http;
    Engine::Links& links;
};

}  // namespace Testing
