/*
 * Checks the upgrade price and value rules and the shop's lookups by feeding small JSON texts
 * through ReadRecord and asking the resulting records for numbers. Upgrade records are
 * self-contained, while the shop record names item assets, so the shop test first adds those
 * assets to the world that its fixture provides.
 */
#include <fmt/format.h>

#include "ReadRecord.h"
#include "core/configs/ShopConfig.h"
#include "core/configs/UpgradeConfig.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

using Testing::ReadRecord;

class EconomyConfigsTest : public Testing::WorldTest {};

TEST_F(EconomyConfigsTest, AnUpgradeFollowsItsTableThenStepsOnByLevel) {
    const auto upgrade = ReadRecord<UpgradeConfig>(R"({
        "_upgradeCustomLevels": [{"_value": 1, "_price": 100}, {"_value": 2, "_price": 200}, {"_value": 3, "_price": 200}],
        "_afterValue": 0.5, "_afterPrice": 50})");
    EXPECT_EQ(upgrade->GetValue(0), 0);
    // Level 3 is the last table row, worth 3. Level 5 lies two levels past it, so its value is 3 +
    // 2 * 0.5 = 4, and the price at level 4 is 200 + 50 = 250.
    EXPECT_EQ(upgrade->GetValue(3), 3);
    EXPECT_EQ(upgrade->GetValue(5), 4);
    EXPECT_EQ(upgrade->GetPrice(2), 200);
    EXPECT_EQ(upgrade->GetPrice(4), 250);
    EXPECT_EQ(upgrade->GetPrice(-1), 0);

    const auto empty = ReadRecord<UpgradeConfig>(R"({"_afterValue": 2, "_afterPrice": 2000000000})");
    // Without a table the steps count from zero, giving 3 * 2 = 6. The price at level 5 would be
    // 10,000,000,000, which no int holds.
    EXPECT_EQ(empty->GetValue(3), 6);
    EXPECT_EQ(empty->GetPrice1(5), INT_MAX) << "a price saturates";
}

TEST_F(EconomyConfigsTest, AnInterpolatedPriceFollowsItsCurveInsideTheRangeAndItsLineBeyond) {
    const auto price = [](const char* curve, const char* range, int level) {
        // Doubled braces are literal JSON braces to fmt. The range fills the first placeholder and
        // the curve the second, the reverse of the lambda's parameter order.
        return ReadRecord<UpgradeConfig>(fmt::format(R"({{"_priceCalculationMethod": "Interpolation",
            "_levelFromTo": {}, "_valueFromTo": [100, 1100], "_curve": {}}})",
                                                     range, curve))
            ->GetPrice(level);
    };
    const char* straight = "[[0, 0], [1, 1]]";
    // Level 6 is (6 - 1) / 10 = 0.5 along the range, so it costs 100 + 0.5 * 1000 = 600. Level 0
    // stays at the start price, while levels past 11 go on at 100 each.
    const std::pair<int, float> expected[] = {{0, 100}, {6, 600}, {11, 1100}, {12, 1200}, {16, 1600}};
    for (const auto [level, cost] : expected) EXPECT_EQ(price(straight, "[1, 11]", level), cost) << level;

    EXPECT_EQ(price("[[0, 0], [0.5, 1.2], [1, 1]]", "[1, 11]", 6), 1100) << "the curve is held to 0..1";
    // A range of one level would divide by zero beyond it; it keeps the price at its start.
    EXPECT_EQ(price("[[0, 0.5], [1, 1]]", "[5, 5]", 9), 600);
    EXPECT_EQ(price("[[0, 0.5], [1, 1]]", "[5, 5]", 2), 600);
}

TEST_F(EconomyConfigsTest, TheShopFindsItemsTabByTabAndListsThoseGivenByLevelInLevelOrder) {
    AddAsset("configs/test/A.config.json", R"({"type": "ItemConfig", "UID": "Karen", "AvailableFromLevel": 7})");
    AddAsset("configs/test/B.config.json", R"({"type": "ItemConfig", "UID": "Bob"})");
    AddAsset("configs/test/C.config.json", R"({"type": "ItemConfig", "UID": "StiltsBlue", "AvailableFromLevel": 3})");
    const auto shop = ReadRecord<ShopConfig>(R"({"TabsConfigs": [
        {"UID": "Characters", "Items": ["test/B", "test/A"], "UnlockRandomPriceInitialValue": 500,
         "UnlockRandomPriceAddValue": 250},
        {"UID": "Stilts", "Items": ["test/C"]}]})");

    EXPECT_EQ(shop->GetItemConfigByID(eShopItem::StiltsBlue)->AvailableFromLevel, 3);
    EXPECT_EQ(shop->GetItemConfigByID(eShopItem::Wizard), nullptr);
    EXPECT_EQ(shop->GetTabConfigByItemID(eShopItem::Karen)->UID, eShopTab::Characters);
    EXPECT_EQ(shop->GetTabConfigByID(eShopTab::Stilts)->Items.size(), 1u);

    // Bob sets no AvailableFromLevel and is left out. Karen's tab comes first, yet the levels 3
    // and 7 decide the order.
    const auto byLevel = shop->GetAllAvailableFromLevelItems();
    ASSERT_EQ(byLevel.size(), 2u);
    EXPECT_EQ(byLevel[0]->UID, eShopItem::StiltsBlue);
    EXPECT_EQ(byLevel[1]->UID, eShopItem::Karen);

    const ShopTabConfig& characters = shop->TabsConfigs[0];
    EXPECT_EQ(characters.GetPrice(1), 500);
    // The initial value is the first price, so the third is 500 + 2 * 250 = 1000.
    EXPECT_EQ(characters.GetPrice(3), 1000);
}

}  // namespace
}  // namespace CodeBase
