/*
 * Checks how the UI's factory builds the root, the windows, the tutorial finger and the flying
 * icons. Each test calls ConstructUI first, then opens windows or asks the factory directly and
 * looks at the objects that result. The Missions window carries a probe component, which shows
 * what services a window's components are given and hands the tests the factory itself.
 */
#include "ui/UIFactory.h"

#include "UIFixture.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "ui/flying/FlyingItem.h"
#include "ui/flying/UIFlyingItems.h"

namespace CodeBase {
namespace {

using testing::HasSubstr;

/// Asks for a service of the UI's own container and one of the game's, as any window's component may.
class ServicesProbe final : public Engine::Component {
public:
    // Empty because the template sets nothing on the probe; both pointers are filled by Construct.
    static void Describe(Engine::Fields<ServicesProbe>&) {}
    // The parameters are the request: the factory comes from the UI's container and the configs
    // from the game's. Their addresses are kept so that a test can compare them with its own
    // objects.
    void Construct(IUIFactory& factory, IConfigsService& configs) {
        Factory = &factory;
        Configs = &configs;
    }

    IUIFactory* Factory = nullptr;
    IConfigsService* Configs = nullptr;
};

class UIFactoryTest : public Testing::UIFixture {
protected:
    UIFactoryTest() {
        world.Types().Add<ServicesProbe>();
        // The type is added first, since this template names it. Both the asset and the table's
        // row must be there before ConstructUI, which each test calls in its own body.
        AddAsset("test/windows/Probed.json", R"({"template": "ui/Window", "components": {"ServicesProbe": {}}})");
        windowTable.emplace_back("Missions", "test/windows/Probed");
    }
};

TEST_F(UIFactoryTest, TheRootIsKeptAcrossLoadsWithItsCameraCanvasAndFlyingIconsLayer) {
    ConstructUI();
    Engine::Object& root = ui.WindowsContainer().Root();
    EXPECT_EQ(root.Name(), "UI");
    // Belonging to the persistent scene is what keeps the root when another scene is loaded.
    EXPECT_EQ(&root.OwningScene(), &world.AllScenes().Persistent());
    EXPECT_NE(root.FindInChildren<Engine::Camera>(), nullptr);
    EXPECT_EQ(ui.WindowsContainer().Find<Engine::Canvas>()->ReferenceSize, Engine::Vec2(540, 960));
    EXPECT_NE(ui.WindowsContainer().FindObject("FlyingItems"), nullptr);
    EXPECT_EQ(application.TryResolve<IUIFactory>(), nullptr) << "the factory stays inside the UI's container";
}

TEST_F(UIFactoryTest, WarmedTemplatesAreLoadedOnceAndEachOpenMakesItsOwnWindow) {
    ConstructUI();
    // Both templates are tracked before a test has opened any window, so they come from the
    // warming alone.
    EXPECT_EQ(assets.TrackedCount("ref:test/windows/Menu"), 1);
    EXPECT_EQ(assets.TrackedCount("ref:test/windows/Hud"), 1);
    EXPECT_TRUE(ui.OpenWindowAsync(eUIWindows::HUD, false, true).HasSucceeded()) << "no frame to wait";

    ui.OpenWindow(eUIWindows::Failed, false, true);
    // Gives the first open two frames to finish, so that the second finds the template already
    // loaded.
    Step(2);
    ui.OpenWindow(eUIWindows::Failed, false, true);
    EXPECT_EQ(assets.TrackedCount("ref:test/windows/Failed"), 1);
    // One HUD and two Failed windows: the template is shared, the windows are not.
    EXPECT_EQ(ui.WindowsContainer().FindAllInChildren<UIWindow>().size(), 3u);
}

TEST_F(UIFactoryTest, WindowsAreGivenTheUIsServicesAndTheGames) {
    ConstructUI();
    auto& probe = Open(eUIWindows::Missions, false, true).Get<ServicesProbe>();
    EXPECT_NE(probe.Factory, nullptr);
    EXPECT_EQ(probe.Configs, &configs);
}

TEST_F(UIFactoryTest, EveryObjectOfAWindowIsOnTheScreenCanvasLayerSoThatPressesOnItAreNotTakenForPlay) {
    ConstructUI();
    const int layer = ui.WindowsContainer().Layer();
    ASSERT_NE(layer, 0);
    int objects = 0;
    // Inactive objects are walked too, as one may be switched on later and must then be on the
    // right layer already.
    Open(eUIWindows::Missions, false, true).Self().Walk(Engine::Inactive::Include, [&](const Engine::Object& object) {
        EXPECT_EQ(object.Layer(), layer) << object.Path();
        ++objects;
    });
    // More than one object shows that the walk went below the window itself; otherwise the check
    // of the layers would prove little.
    EXPECT_GT(objects, 1);
}

TEST_F(UIFactoryTest, TheTutorialFingerGoesUnderTheWindowsAtItsOwnScale) {
    ConstructUI();
    const Engine::Task<Engine::Ref<Engine::Object>> finger = ui.CreateTutorialFinger();
    // The finger is made by a task, so a frame is run before its result is read.
    Step();
    EXPECT_EQ(finger.Result()->Parent(), &ui.WindowsContainer());
    EXPECT_EQ(finger.Result()->LocalScale(), Engine::Vec3(1));
}

TEST_F(UIFactoryTest, AFlyingIconIsBuiltInCodeFromItsPresetAndAKeyWithoutOneThrows) {
    ConstructUI();
    // Taken through the probe because the game's own container does not offer the factory.
    IUIFactory& factory = *Open(eUIWindows::Missions, false, true).Get<ServicesProbe>().Factory;
    Engine::Object& layer = *ui.WindowsContainer().FindObject("FlyingItems");
    FlyingItem& item = factory.CreateFlyingItem(eUIFlyingItems::GoldRewardFly, layer);
    EXPECT_EQ(item.Self().Name(), "FlyingItem_GoldRewardFly");
    EXPECT_EQ(item.Self().Parent(), &layer);
    EXPECT_EQ(item.Self().LocalScale(), Engine::Vec3(1));
    EXPECT_EQ(item.Config()->Key, eUIFlyingItems::GoldRewardFly);
    const auto& image = item.Get<Engine::Image>();
    EXPECT_EQ(image.Size(), Engine::Vec2(60, 40));
    EXPECT_TRUE(image.PreserveAspect);
    EXPECT_NE(image.Sprite(), nullptr);
    EXPECT_EQ(&ui.FlyingItems(), layer.Find<UIFlyingItems>());

    // Counted before the failing call: a key without a preset must throw before any child is added
    // to the layer.
    const std::size_t icons = layer.Children().size();
    EXPECT_THAT([&] { factory.CreateFlyingItem(eUIFlyingItems::StarFly, layer); },
                testing::ThrowsMessage<Engine::Error>(HasSubstr("no flying icon preset for StarFly")));
    EXPECT_EQ(layer.Children().size(), icons);
}

}  // namespace
}  // namespace CodeBase
