/*
 * Plays the rating window from the first star to its closing, with taps on the stars and on
 * Submit. The rating decides the path: below four stars the window shows its thanks and closes
 * after about a second, and from four up it opens the store link and closes at once. Both paths
 * mark the rating as submitted and save the analytics once.
 */
#include "MenusFixture.h"
#include "core/configs/MetaConfigs.h"
#include "engine/canvas/Groups.h"
#include "engine/platform/Links.h"
#include "menus/rateus/StarsUpdater.h"
#include "ui/buttons/AdvancedToggle.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {
namespace {

Engine::Vec2 Middle(const Engine::Object& object) { return object.Get<Engine::CanvasRect>().ScreenRect().Center(); }

/// The rating window, open, with a store link of its own and links recorded rather than opened.
class RateUsWindowTest : public Testing::GameWindowsTest {
protected:
    // The world owns the links system and the fixture just keeps a reference to it. The config is
    // installed here, before a test opens the window.
    RateUsWindowTest() : links(world.AddSystem<Engine::Links>(false)) {
        auto config = std::make_shared<RateUsConfig>();
        config->GooglePlayLink = "https://store.example/longshanks";
        UseConfig(config);
    }

    Engine::Object& Open() {
        Engine::Object& window = SpawnWindow("RateUs");
        window.Get<UIWindow>().Open(true);
        Step();
        return window;
    }
    void TapOn(Engine::Object& window, const std::string& name) {
        Tap(Middle(*window.FindObject(name)));
        Step();
    }
    static std::vector<bool> Lit(Engine::Object& window) {
        std::vector<bool> lit;
        for (int star = 1; star <= 5; ++star) {
            lit.push_back(window.FindObject("Star" + std::to_string(star))->Get<AdvancedToggle>().IsOn());
        }
        return lit;
    }
    static bool IsSubmittable(Engine::Object& window) {
        return window.FindObject("Submit")->Get<AdvancedButton>().interactable();
    }

    Engine::Links& links;
};

TEST_F(RateUsWindowTest, StarsLightUpToThePressedOneAndSubmitWakesWithTheFirst) {
    Engine::Object& window = Open();
    EXPECT_EQ(Lit(window), std::vector<bool>(5, false));
    EXPECT_FALSE(IsSubmittable(window));

    // Goes up from three to five and then down to two, so a star has to go dark again when a lower
    // one is pressed.
    TapOn(window, "Star3");
    TapOn(window, "Star5");
    EXPECT_EQ(window.FindObject("Row")->Get<StarsUpdater>().Rate(), 5);
    EXPECT_EQ(Lit(window), std::vector<bool>(5, true));
    EXPECT_TRUE(IsSubmittable(window));
    TapOn(window, "Star2");
    EXPECT_EQ(Lit(window), (std::vector<bool>{true, true, false, false, false}));
    // The burst grows with the rating: a quarter at one star, 0.8 at five.
    EXPECT_FLOAT_EQ(StarsUpdater::EffectScale(3), 0.525f);
    // Every star after the first adds (0.8 - 0.25) / 4 = 0.1375, so three stars give 0.25 + 2 *
    // 0.1375 = 0.525.
    EXPECT_FLOAT_EQ(StarsUpdater::EffectScale(5), 0.8f);
}

TEST_F(RateUsWindowTest, FewerThanFourStarsAreThankedAndTheWindowClosesASecondLaterWithNoLink) {
    Engine::Object& window = Open();
    // The window may be destroyed once it closes, so it is watched through a Ref that can be
    // tested for that. The later check accepts either a window that is gone or one that is closed.
    const Ref<UIWindow> ui(&window.Get<UIWindow>());
    TapOn(window, "Star3");
    TapOn(window, "Submit");
    EXPECT_TRUE(progress.Analytics().RateUsSubmited);
    EXPECT_EQ(progress.AnalyticsSaves, 1);
    // The two waits lie on either side of the one-second delay: after 0.5 s the thanks are fully
    // visible and the window is open, and after 1.1 s it has closed.
    Wait(0.5f);
    EXPECT_TRUE(window.FindObject("Thanks")->IsActive());
    EXPECT_FLOAT_EQ(window.FindObject("Thanks")->Get<Engine::CanvasGroup>().Alpha, 1);
    EXPECT_TRUE(ui->IsOpen());
    Wait(0.6f);
    EXPECT_TRUE(!ui || !ui->IsOpen());
    EXPECT_TRUE(links.Opened().empty());
}

TEST_F(RateUsWindowTest, FourStarsOrMoreOpenTheStorePageOnceAndCloseAtOnce) {
    Engine::Object& window = Open();
    const Ref<UIWindow> ui(&window.Get<UIWindow>());
    TapOn(window, "Star4");
    // The point is taken before the first tap because the button may no longer exist afterwards.
    // The second tap at the same spot must not add another link.
    const Engine::Vec2 submit = Middle(*window.FindObject("Submit"));
    Tap(submit);
    Step();
    EXPECT_TRUE(!ui || !ui->IsOpen());
    EXPECT_TRUE(progress.Analytics().RateUsSubmited);
    EXPECT_EQ(progress.AnalyticsSaves, 1);
    Tap(submit);
    Step();
    EXPECT_EQ(links.Opened(), std::vector<std::string>{"https://store.example/longshanks"});
}

}  // namespace
}  // namespace CodeBase
