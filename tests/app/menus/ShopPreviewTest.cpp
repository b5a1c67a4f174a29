/*
 * Checks the shop's preview, a separate scene with its own camera in which the selected item is
 * shown as a figure on stilts. Most tests write an item to the run's CurrentSelectedShopItemID,
 * step frames while the figure is made, and read the result from the updater's current preview.
 * The constructor waits until the preview scene has loaded, because the accessors below need the
 * loader, the scene and the figure to be there. Configs and progress are the ones the game itself
 * uses, so a test arranges a case by changing them before it selects.
 */
#include <gmock/gmock.h>

#include "app/GameFixture.h"
#include "character/skin/CharacterPreviewFacade.h"
#include "character/skin/CharacterSkinInfo.h"
#include "character/skin/ShopPreviewCharacterDanceAnimsPlayer.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsReplacer.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "engine/camera/CameraBrain.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "menus/shop/preview/ShopPreviewAreaLoader.h"
#include "menus/shop/preview/ShopPreviewCharactersAndStiltsUpdater.h"
#include "menus/shop/preview/ShopPreviewScene.h"

namespace CodeBase {
namespace {

/// The shop's preview over the real game, with the shop opened from the main menu at the third level.
class ShopPreviewTest : public Testing::GameTest {
protected:
    ShopPreviewTest() {
        EXPECT_TRUE(StepUntilPlayable());
        progress.PlayerProgress().CurrentLevelNumber.SetValue(3);
        ui.OpenWindow(eUIWindows::MainMenu, true, true);
        Step(30);
        Tap(eUIWindows::MainMenu, "ShopButton");
        // On the first frames Loader() may give null and the loader may have no scene yet, so each
        // is tested in turn.
        EXPECT_TRUE(StepUntil([this] { return Loader() && Loader()->PreviewScene(); }));
        Step(30);
    }

    ShopPreviewAreaLoader* Loader() {
        const Engine::Ref<UIWindow> shop = ui.GetWindow(eUIWindows::ShopSkins);
        return shop ? shop->Self().Find<ShopPreviewAreaLoader>() : nullptr;
    }
    Engine::Scene& Preview() { return *Loader()->PreviewScene(); }
    ShopPreviewCharactersAndStiltsUpdater& Updater() {
        return *Preview().Find<ShopPreviewCharactersAndStiltsUpdater>();
    }
    CharacterPreviewFacade& Figure() { return *Updater().CurrentPreview(); }
    std::shared_ptr<ShopConfig> Shop() { return services.Resolve<IConfigsService>().GetConfig<ShopConfig>(); }
    void Select(eShopItem item) {
        run.CurrentSelectedShopItemID.SetValue(item);
        // The wait matters: a selection made while a figure is still being created is dropped, so
        // the next one must come after this one has finished.
        Step(45);
    }
    const PreviewSceneVisualsConfig& LookOf(eShopUnlockType type) {
        for (const PreviewSceneVisualsConfig& look : Shop()->PreviewSceneVisualsConfigs) {
            if (look.UnlockType == type) return look;
        }
        // A type with no look in the config throws, so the gap ends the test instead of passing
        // for a match.
        throw Engine::Error("no look for {}", Engine::NameOf(type));
    }
    // A missing stilt counts as -1, which no expected count equals, so the comparison fails
    // without reading through null.
    int PartsOn(const Stilt* stilt) { return stilt ? stilt->PartsCount() : -1; }
};

TEST_F(ShopPreviewTest, OpensOnTheWornCharacterDancingOnTheWornStilts) {
    ASSERT_NE(Updater().CurrentPreview(), nullptr);
    EXPECT_EQ(Figure().ID, eShopItem::Bob);
    EXPECT_FALSE(Figure().Self().Get<ShopPreviewCharacterDanceAnimsPlayer>().CurrentDance().empty());
    EXPECT_EQ(Figure().Replacer->CurrentStiltsID(), eShopItem::DefaultStilts);
    const Engine::Camera& camera = *Preview().Find<Engine::Camera>();
    EXPECT_TRUE(camera.IsActiveAndEnabled());
    EXPECT_LT(camera.Viewport.Size().y, 0.5f) << "it draws into the shop's area, not over the screen";
    // The mask equals this single layer, so the camera draws nothing else; a figure or stilts on
    // another layer would not appear in the preview.
    EXPECT_EQ(camera.CullingMask, Engine::LayerMask::Of(ShopPreviewCharactersAndStiltsUpdater::UILayer));
}

TEST_F(ShopPreviewTest, ALockedItemShowsItselfOrTheDummyInTheLookOfHowItIsGot) {
    // The rows run in one game, each starting from the figure the row before left. Fairy stands
    // for a locked item that shows itself, Cowboy and Boxer give way to the dummy in two different
    // looks, and Bob, already owned, brings back a real figure after the dummy.
    const struct {
        eShopItem Item;
        eShopItem Shown;
        eShopUnlockType Look;
    } cases[] = {
        {eShopItem::Fairy, eShopItem::Fairy, eShopUnlockType::Ads},
        {eShopItem::Cowboy, eShopItem::LockedDummy, eShopUnlockType::None},
        {eShopItem::Boxer, eShopItem::LockedDummy, eShopUnlockType::Missions},
        {eShopItem::Bob, eShopItem::Bob, eShopUnlockType::None},
    };
    for (const auto& c : cases) {
        Select(c.Item);
        EXPECT_EQ(Figure().ID, c.Shown) << Engine::NameOf(c.Item);
        EXPECT_EQ(Figure().Replacer->CurrentStiltsID(), eShopItem::DefaultStilts) << "on the worn stilts";
        EXPECT_EQ(Preview().Find<Engine::Camera>()->Background, LookOf(c.Look).BackgroundColor)
            << Engine::NameOf(c.Item);
        // A look may have no effect, so the expectation follows the config. An effect left over
        // from the row before would fail here as much as a missing one.
        const bool hasEffect = Preview().Find<ShopPreviewSceneVisualsSwitcher>()->CurrentVFX() != nullptr;
        EXPECT_EQ(hasEffect, static_cast<bool>(LookOf(c.Look).VFX)) << Engine::NameOf(c.Item);
    }
}

TEST_F(ShopPreviewTest, LockedStiltsThatMayNotShowAreBlackOnTheCurrentFigure) {
    // A locked stilts skin that is drawn at random, and black stilts with a model.
    auto stilts = services.Resolve<IConfigsService>().GetConfig<StiltsConfig>();
    // The black stilts borrow the first skin's asset to have a model to load; they keep their own
    // id, which is what the test reads.
    stilts->LockedBlackStilts.Asset = stilts->Stilts.front().Asset;
    Shop()->GetItemConfigByID(eShopItem::StiltsBlue)->UnlockType = eShopUnlockType::Random;
    Select(eShopItem::StiltsBlue);
    EXPECT_EQ(Figure().ID, eShopItem::Bob);
    EXPECT_EQ(Figure().Replacer->CurrentStiltsID(), eShopItem::StiltsBlack);
}

TEST_F(ShopPreviewTest, EachStiltsSkinStandsWithOnePartOrThreeWhenItsPartsAreHalfLength) {
    for (const ShopIDAssetsRefPair& skin : services.Resolve<IConfigsService>().GetConfig<StiltsConfig>()->Stilts) {
        // Unlocked first, since a locked skin can be shown as other stilts and the id below would
        // then not match.
        progress.PlayerProgress().ShopItemsData.GetOrCreateNew(skin.ItemID).IsUnlocked.SetValue(true);
        Select(skin.ItemID);
        ASSERT_EQ(Figure().Replacer->CurrentStiltsID(), skin.ItemID);
        const CharacterSkinInfo& figure = *Figure().SkinInfo;
        // The expected count comes from the left stilt's own flag, and both legs are held to it,
        // so a figure standing on uneven stilts would fail.
        const int parts = figure.StiltL->IsHalfLength() ? 3 : 1;
        EXPECT_EQ(PartsOn(figure.StiltL.Get()), parts) << Engine::NameOf(skin.ItemID);
        EXPECT_EQ(PartsOn(figure.StiltR.Get()), parts) << Engine::NameOf(skin.ItemID);
        EXPECT_EQ(figure.StiltL->Self().Layer(), ShopPreviewCharactersAndStiltsUpdater::UILayer);
    }
}

TEST_F(ShopPreviewTest, TheStiltsTabFramesTheStiltsAndTheCharactersTabTheFigure) {
    const Engine::CameraBrain& brain = *Preview().Find<Engine::CameraBrain>();
    Tap(eUIWindows::ShopSkins, "Stilts");
    Step(10);
    ASSERT_NE(brain.Live(), nullptr);
    // Checks which camera is live, not where the view has got to by then.
    EXPECT_EQ(brain.Live()->Self().Name(), "StiltsCamera");
    Tap(eUIWindows::ShopSkins, "Characters");
    Step(10);
    EXPECT_EQ(brain.Live()->Self().Name(), "CharactersCamera");
}

TEST_F(ShopPreviewTest, AFigureAskedForWhileAnotherIsOnItsWayIsDropped) {
    // Written directly instead of through Select(), whose 45 frames would let Fairy be finished
    // before Giraffe is asked for.
    run.CurrentSelectedShopItemID.SetValue(eShopItem::Fairy);
    ASSERT_TRUE(Updater().IsCreating());
    run.CurrentSelectedShopItemID.SetValue(eShopItem::Giraffe);
    Step(30);
    EXPECT_EQ(Figure().ID, eShopItem::Fairy) << "the earlier request shows until the next selection";
    // A single child shows that the previous figure has gone and that the dropped request left
    // nothing behind.
    EXPECT_EQ(Updater().Self().Children().size(), 1u);
    Select(eShopItem::Giraffe);
    EXPECT_EQ(Figure().ID, eShopItem::Giraffe);
}

TEST_F(ShopPreviewTest, TheSpawnerShowsOnlyTheLatestOfQuickSelectionsAndOnce) {
    Engine::Object& spot = Preview().CreateObject("Spot");
    // The spawner settles quick selections the other way round from the updater above: the last
    // request wins, not the first.
    spot.Add<ShopPreviewObjectsSpawner>();
    Step(30);
    ASSERT_EQ(spot.Children().size(), 1u);
    EXPECT_EQ(spot.Children().front()->Name(), "Bob");
    run.CurrentSelectedShopItemID.SetValue(eShopItem::Karen);
    // No frame passes between the two selections. If Karen's object were still put in place when
    // it arrived, there would be a second child or the wrong name.
    run.CurrentSelectedShopItemID.SetValue(eShopItem::Sofia);
    Step(30);
    ASSERT_EQ(spot.Children().size(), 1u);
    EXPECT_EQ(spot.Children().front()->Name(), "Sofia");
}

TEST_F(ShopPreviewTest, ADragAcrossThePreviewTurnsItAndItCoastsToAStopButOneFromTheUITurnsNothing) {
    auto& pointers = game.GameWorld().Services().Resolve<Engine::Pointers>();
    // Each event gets a frame of its own. The pointer moves to 12, 24 and 36 left of the start,
    // and the release is at the same 36, so letting go adds no movement.
    const auto drag = [&](Engine::Vec2 from) {
        pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Down, .Position = from});
        Step(1);
        for (int i = 1; i <= 3; ++i) {
            pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Move, .Position = from - Engine::Vec2(12 * i, 0)});
            Step(1);
        }
        pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Up, .Position = from - Engine::Vec2(36, 0)});
        Step(1);
    };
    const PreviewObjectRotator& rotator = *Preview().Find<PreviewObjectRotator>();
    drag(Find(eUIWindows::ShopSkins, "Karen").Get<Engine::CanvasRect>().ScreenRect().Center());
    EXPECT_EQ(rotator.LastDelta(), 0) << "begun on a cell of the shop";

    drag(Find(eUIWindows::ShopSkins, "Preview").Get<Engine::CanvasRect>().ScreenRect().Center());
    // Taken one frame after the release as the measure for the coasting: 30 frames later the turn
    // must still be above zero but below half of this.
    const float turning = rotator.LastDelta();
    EXPECT_GT(turning, 0) << "a drag to the left turns it one way";
    Step(30);
    EXPECT_GT(rotator.LastDelta(), 0);
    EXPECT_LT(rotator.LastDelta(), turning * 0.5f) << "and it slows down once let go";
}

TEST_F(ShopPreviewTest, ClosingTheShopTakesThePreviewSceneAway) {
    // Taken while the scene exists. It reads as false once the scene is gone, so the last check
    // needs no way in through the closed shop.
    const Engine::Ref<Engine::Scene> scene(Preview());
    Tap(eUIWindows::ShopSkins, "Close");
    ASSERT_TRUE(StepUntil([this] { return ui.IsOpen(eUIWindows::MainMenu); }));
    Step(5);
    EXPECT_FALSE(scene);
}

}  // namespace
}  // namespace CodeBase
