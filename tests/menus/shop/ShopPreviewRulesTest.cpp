/*
 * Tests the rules that decide what the shop preview displays: whether an item's look and model are
 * shown, which visuals go with a way of unlocking, and which stilts can be made. The rules take
 * their configs and flags as arguments, so each test builds small configs by hand and needs no
 * world.
 */
#include <gtest/gtest.h>

#include "core/configs/CharacterConfigs.h"
#include "core/configs/ShopConfig.h"
#include "menus/shop/preview/ShopPreviewRules.h"

namespace {

using namespace CodeBase;

TEST(ShopPreviewRulesTest, AnItemShowsItsLookAndItsModelByHowItIsGot) {
    const struct {
        eShopUnlockType Type;
        bool IsUnlocked;
        int Level;  ///< The player's; the item's own is 5.
        // Look and model are separate answers: a locked mission item shows the first without the
        // second. The player's level is passed only to the question about the look.
        bool IsLookShown, IsModelShown;
    } cases[] = {
        {eShopUnlockType::None, true, 1, true, true},
        {eShopUnlockType::None, false, 9, false, false},  // comes by level: the dummy, the plain look
        {eShopUnlockType::Random, true, 1, true, true},
        {eShopUnlockType::Random, false, 9, false, false},  // may be drawn: nothing to see yet
        {eShopUnlockType::Random, false, 1, false, false},
        {eShopUnlockType::Ads, false, 1, true, true},        // videos unlock it: seen in full
        {eShopUnlockType::Missions, false, 1, true, false},  // the prize's look round the dummy
        {eShopUnlockType::Missions, true, 1, true, true},
    };
    for (const auto& c : cases) {
        ItemConfig item;
        item.UnlockType = c.Type;
        // Levels 1 and 9 in the table lie on either side of this 5. For a locked random item both
        // give the same answer.
        item.AvailableFromLevel = 5;
        EXPECT_EQ(ShopPreviewRules::IsLookShown(item, c.IsUnlocked, c.Level), c.IsLookShown)
            << Engine::NameOf(c.Type) << (c.IsUnlocked ? " owned" : " locked") << " at level " << c.Level;
        EXPECT_EQ(ShopPreviewRules::IsModelShown(item, c.IsUnlocked), c.IsModelShown)
            << Engine::NameOf(c.Type) << (c.IsUnlocked ? " owned" : " locked");
    }
}

TEST(ShopPreviewRulesTest, AWayOfUnlockingWithoutALookTakesTheRandomOne) {
    ShopConfig config;
    // Without any visuals there is no random entry to fall back on either, so the result is null
    // and a caller has to expect that.
    EXPECT_EQ(ShopPreviewRules::VisualsFor(config, eShopUnlockType::Ads), nullptr);
    config.PreviewSceneVisualsConfigs = {{eShopUnlockType::Ads, Engine::Color::White(), {}, {}},
                                         {eShopUnlockType::Random, Engine::Color::Black(), {}, {}}};
    // The result points into the config's own list and is valid only while that list is left
    // unchanged. Ads finds its own entry at index 0; Missions has none and gets the random one at
    // index 1.
    EXPECT_EQ(ShopPreviewRules::VisualsFor(config, eShopUnlockType::Ads), &config.PreviewSceneVisualsConfigs[0]);
    EXPECT_EQ(ShopPreviewRules::VisualsFor(config, eShopUnlockType::Missions), &config.PreviewSceneVisualsConfigs[1]);
}

TEST(ShopPreviewRulesTest, OnlyStiltsWithAModelCanBeShown) {
    StiltsConfig config;
    // StiltsMatch is listed with an empty model reference, which must count the same as not being
    // listed.
    config.Stilts = {{eShopItem::DefaultStilts, Engine::TemplateRef{"skins/DefaultStilts"}},
                     {eShopItem::StiltsMatch, {}}};
    config.LockedBlackStilts = {eShopItem::StiltsBlack, {}};
    EXPECT_TRUE(ShopPreviewRules::CanMakeStilts(config, eShopItem::DefaultStilts));
    EXPECT_FALSE(ShopPreviewRules::CanMakeStilts(config, eShopItem::StiltsMatch));
    EXPECT_FALSE(ShopPreviewRules::CanMakeStilts(config, eShopItem::StiltsBlue)) << "not listed";
    EXPECT_FALSE(ShopPreviewRules::CanMakeStilts(config, eShopItem::StiltsBlack)) << "black without a model";
    // Only LockedBlackStilts changes here and the list does not, yet the answer turns to true, so
    // the black stilts are judged by this entry.
    config.LockedBlackStilts.Asset = Engine::TemplateRef{"skins/DefaultStilts"};
    EXPECT_TRUE(ShopPreviewRules::CanMakeStilts(config, eShopItem::StiltsBlack));
}

}  // namespace
