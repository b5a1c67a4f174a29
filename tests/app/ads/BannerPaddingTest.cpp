/*
 * Switches the banner setting on and off in the running game and checks that the strip window
 * follows it. The strip's place is compared with the banner drawn by the house ads, both in screen
 * coordinates, so the two must agree although they belong to different parts of the program.
 */
#include "app/GameFixture.h"
#include "core/ads/IAdsService.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "sdk/services/OutsideServices.h"
#include "sdk/services/houseads/HouseAds.h"

namespace CodeBase {
namespace {

/// The real game with the ads started beside it, as the publisher's root starts them.
class BannerPaddingTest : public Testing::GameTest {
protected:
    BannerPaddingTest() {
        EXPECT_TRUE(StepUntilPlayable());
        // Waits for a playable level first, then keeps the ads object across scene loads and gives
        // it three frames to start.
        Engine::Instantiate("sdk/Ads").KeepAcrossLoads();
        Step(3);
    }

    ReactiveBool& ShowBanner() { return services.Resolve<IConfigsService>().GetConfig<AdsConfig>()->ShowBanner; }
    bool IsStripOpen() { return ui.GetWindow(eUIWindows::NoAdsBannerWindow) != nullptr; }
    Halvoro::HouseAds& HouseAds() {
        // The cast is unchecked and holds only while the mediation in use is HouseAds.
        return static_cast<Halvoro::HouseAds&>(*Halvoro::OutsideServices::Of(game.GameWorld()).Mediation);
    }
};

TEST_F(BannerPaddingTest, TheStripOpensUnderTheBannerAndClosesAtOnceWhenTheBannerIsSwitchedOff) {
    // Going through false first makes the second call a real change, whatever value the config
    // started with.
    ShowBanner().SetValue(false);
    ShowBanner().SetValue(true);
    Step(2);
    ASSERT_TRUE(IsStripOpen());
    ASSERT_NE(HouseAds().BannerStrip(), nullptr);
    const Engine::Screen& screen = game.GameWorld().Services().Resolve<Engine::Screen>();
    const Engine::Rect strip = Find(eUIWindows::NoAdsBannerWindow, "Strip").Get<Engine::CanvasRect>().ScreenRect();
    const Engine::Rect banner = HouseAds().BannerStrip()->FindObject("Strip")->Get<Engine::CanvasRect>().ScreenRect();
    EXPECT_NEAR(strip.Min.y, 0, 0.5f);
    // For example, a banner whose top is at 100 with a bottom inset of 30 needs a strip reaching
    // up to 130.
    EXPECT_NEAR(strip.Max.y, banner.Max.y + screen.SafeInsetMin.y, 0.5f) << "it covers the banner and the inset";

    ShowBanner().SetValue(false);
    game.Step();
    EXPECT_FALSE(IsStripOpen()) << "gone within the frame, without a fade";
    EXPECT_EQ(HouseAds().BannerStrip(), nullptr);
    EXPECT_FALSE(services.Resolve<IAdsService>().IsBannerShown());
}

}  // namespace
}  // namespace CodeBase
