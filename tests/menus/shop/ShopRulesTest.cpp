/*
 * Tests the price of a random unlock and the sequence of cells that leads up to the won item.
 * Prices are plain arithmetic on a tab config, while sequences are drawn at random. The random
 * tests therefore repeat their draws and check either a rule that holds in every round or a
 * frequency within a margin.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/configs/ShopConfig.h"
#include "menus/shop/ShopUtilities.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;

TEST(ShopPriceTest, EachRandomUnlockCostsAStepMoreAndNoneCostsLessThanNothing) {
    ShopTabConfig tab;
    tab.UnlockRandomPriceInitialValue = 150;
    tab.UnlockRandomPriceAddValue = 100;
    const struct {
        int initial, step, unlocked, price;
    } cases[] = {
        {150, 100, 0, 50},
        {150, 100, 1, 150},
        {150, 100, 3, 350},
        {50, 100, 0, 0},  // one step below the initial value would pay the player
        {-20, 0, 1, 0},   // a negative price set by hand
        {2'000'000'000, 2'000'000'000, 3, INT_MAX},
    };
    // The price is initial + step x (unlocked - 1), kept between 0 and INT_MAX. Three unlocked
    // give 150 + 100 x 2 = 350, and none at an initial 50 gives 50 - 100 = -50, raised to 0. The
    // last case comes to 6,000,000,000, which does not fit an int and is capped instead of
    // wrapping round.
    for (const auto& c : cases) {
        tab.UnlockRandomPriceInitialValue = c.initial;
        tab.UnlockRandomPriceAddValue = c.step;
        EXPECT_EQ(tab.GetPrice(c.unlocked), c.price) << c.initial << " + " << c.step << " x (" << c.unlocked << " - 1)";
    }
}

class UnlockSequenceTest : public Testing::WorldTest {};

TEST_F(UnlockSequenceTest, OneCandidateIsOneStepWithNoDecoys) {
    // The input holds weights and the output holds indices into it, so a lone weight of 3 gives
    // index 0. The length of 10 does not apply, as one cell has nothing to alternate with.
    EXPECT_THAT(ShopUtilities::BuildUnlockSequence({3}, 10), testing::ElementsAre(0));
    EXPECT_THAT(ShopUtilities::BuildUnlockSequence({0}, 1), testing::ElementsAre(0));
    EXPECT_TRUE(ShopUtilities::BuildUnlockSequence({}, 10).empty());
}

TEST_F(UnlockSequenceTest, TwoCandidatesAlternateAndNoCellFollowsItself) {
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> sequence = ShopUtilities::BuildUnlockSequence({1, 1}, 10);
        ASSERT_EQ(sequence.size(), 10u);
        // Two cells that may not repeat can only take turns, so ten steps hold each of them
        // exactly five times, whichever wins.
        EXPECT_EQ(std::ranges::count(sequence, 0), 5);
        for (std::size_t i = 1; i < sequence.size(); ++i) EXPECT_NE(sequence[i], sequence[i - 1]);
    }
    const std::vector<int> many = ShopUtilities::BuildUnlockSequence({1, 0, 2, 5}, 10);
    for (std::size_t i = 1; i < many.size(); ++i) EXPECT_NE(many[i], many[i - 1]);
}

TEST_F(UnlockSequenceTest, TheWinnerIsDrawnByWeightAndOneOfWeightZeroNeverWins) {
    int wins[3] = {};
    for (int round = 0; round < 2000; ++round) ++wins[ShopUtilities::BuildUnlockSequence({1, 0, 3}, 10).back()];
    EXPECT_EQ(wins[1], 0);
    // The last step is the winner. Weights 1, 0 and 3 add up to 4, so index 2 should win 3 / 4 of
    // the draws; over 2000 draws the margin of 0.05 is about five standard deviations, which keeps
    // chance failures rare.
    EXPECT_NEAR(wins[2] / 2000.0, 0.75, 0.05);

    int uniform[3] = {};
    for (int round = 0; round < 3000; ++round) ++uniform[ShopUtilities::BuildUnlockSequence({0, 0, 0}, 10).back()];
    for (const int count : uniform) EXPECT_NEAR(count / 3000.0, 1.0 / 3, 0.05) << "all of weight 0 win evenly";
}

}  // namespace
