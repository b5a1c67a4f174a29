/*
 * Tests random picks by what must hold for any seed, not by fixed sequences. Single picks may be
 * uniform or weighted, several picks must not repeat an item, and the no-repeat bags hand out each
 * number once per round. Many repetitions make it very unlikely that a wrong rule passes or a
 * right one fails. Weighted items are named a, b, c in order of their weights, so that a result
 * reads as a short string.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "common/random/RandomExtensions.h"
#include "common/random/RandomNoRepeat.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
namespace R = CodeBase::RandomExtensions;
using Item = ItemWithProbability<char>;

class RandomTest : public Testing::WorldTest {
protected:
    static std::vector<Item> Items(std::vector<float> weights) {
        std::vector<Item> items;
        char name = 'a';
        for (const float weight : weights) items.emplace_back(name++, weight);
        return items;
    }

    static std::string Names(const std::vector<Item>& items) {
        std::string names;
        for (const Item& item : items) names += item.Item();
        return names;
    }
};

TEST_F(RandomTest, UniformPicks) {
    // EXPECT_THROW looks at the type alone, so the inner catch checks the message and throws
    // again.
    EXPECT_THROW(
        {
            try {
                (void)R::Random(std::vector<int>{});
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "List needs at least one entry to call Random()");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_EQ(R::RandomOrDefault(std::vector<int>{}), 0);
    // A single element costs no draw, so the sequence after it is unchanged.
    Engine::Random copy = Engine::Rng();
    EXPECT_EQ(R::Random(std::vector<int>{7}), 7);
    // The copy was taken before the pick. Both generators give the same bits only if the pick drew
    // nothing.
    EXPECT_EQ(Engine::Rng().NextBits(), copy.NextBits());
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(R::RandomFrom(std::vector<int>{1, 2, 3}));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    for (int i = 0; i < 100; ++i) {
        const float value = R::GetRandom({2, 3});
        EXPECT_TRUE(value >= 2 && value <= 3);
    }
}

TEST_F(RandomTest, WeightedPicksFollowTheWeights) {
    // An empty list gives a default item, whose character is 0, and does not throw.
    EXPECT_EQ(R::GetWeightedRandom(std::vector<Item>{}).Item(), 0);
    std::map<char, int> counts;
    for (int i = 0; i < 3000; ++i) {
        EXPECT_EQ(R::GetWeightedRandom(Items({0, 5, 0})).Item(), 'b');
        counts[R::GetWeightedRandom(Items({1, 3})).Item()]++;
    }
    // Weight 3 of 4 is 0.75. Over 3000 draws the standard deviation is about 0.008, so 0.04 leaves
    // five of them.
    EXPECT_NEAR(counts['b'] / 3000.0, 0.75, 0.04);
    std::set<char> uniform;
    // With no weight at all the pick falls back to equal chances.
    for (int i = 0; i < 100; ++i) uniform.insert(R::GetWeightedRandom(Items({0, 0, 0})).Item());
    EXPECT_EQ(uniform.size(), 3u);
    // Pointers to items serve as well, as records are held.
    const Item heavy('h', 1);
    EXPECT_EQ(R::GetWeightedRandom(std::vector<const Item*>{&heavy})->Item(), 'h');
}

TEST_F(RandomTest, SeveralPicksNeverRepeatAnItem) {
    // Asking for more than there is returns the whole list in its own order. Asking for exactly
    // three, below, still shuffles.
    EXPECT_EQ(Names(R::ReturnRandomNoRepeat(Items({1, 1, 1}), 5)), "abc");
    EXPECT_TRUE(R::ReturnRandomNoRepeat(Items({1, 1, 1}), 0).empty());
    EXPECT_TRUE(R::GetWeightedRandom(Items({1, 1}), -1).empty());
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        std::string names = Names(R::ReturnRandomNoRepeat(Items({1, 1, 1}), 3));
        orders.insert(names);
        std::ranges::sort(names);
        EXPECT_EQ(names, "abc");
    }
    // Three items have 3! = 6 orders, and all of them must turn up in 200 tries.
    EXPECT_EQ(orders.size(), 6u);
    // A weight of 0 is only taken once nothing else is left.
    for (int i = 0; i < 200; ++i) {
        const std::string two = Names(R::GetWeightedRandom(Items({0, 2, 1, 0}), 2));
        EXPECT_TRUE(two == "bc" || two == "cb") << two;
    }
}

TEST_F(RandomTest, PointsAndRings) {
    // The angle is in degrees, counted from the x axis: 90 puts the point 2 above the centre, at
    // (1, 3).
    const Vec2 onCircle = R::GetRandomPointOnCircle({1, 1}, 2, 90);
    EXPECT_NEAR(onCircle.x, 1, 1e-5f);
    EXPECT_NEAR(onCircle.y, 3, 1e-5f);
    for (int i = 0; i < 50; ++i) {
        const Vec3 around = R::RandomAround({1, 2, 3}, 1, 2) - Vec3(1, 2, 3);
        EXPECT_NEAR(around.z, 0, 1e-6f);
        EXPECT_TRUE(glm::length(around) >= 1 - 1e-5f && glm::length(around) <= 2 + 1e-5f);
    }
    // Points must be two radii apart, here 20, which a square of side 1 cannot offer. The search
    // gives up and returns fewer points than asked for.
    EXPECT_EQ(R::GenerateNonOverlappingPoints(5, {0, 1}, {0, 1}, 10).size(), 1u);
    const std::vector<Vec3> spread = R::GenerateNonOverlappingPoints(4, {-10, 10}, {-10, 10}, 1);
    EXPECT_EQ(spread.size(), 4u);
    for (std::size_t i = 0; i < spread.size(); ++i) {
        EXPECT_EQ(spread[i].y, 0);
        // Compares each pair once. Radius 1 asks for a distance of at least 2.
        for (std::size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(spread[i], spread[j]), 2);
    }
}

TEST_F(RandomTest, NoRepeatBagsHandOutEveryNumberOnceARound) {
    for (int trial = 0; trial < 50; ++trial) {
        RandomNoRepeat bag(3);
        std::set<int> round;
        int last = -1;
        for (int i = 0; i < 3; ++i) round.insert(last = bag.GetNext());
        EXPECT_EQ(round, (std::set<int>{0, 1, 2}));
        // The first number of a new round must differ from the last of the old one. Left to chance
        // they would match in a third of the trials, so 50 trials would show it.
        EXPECT_NE(bag.GetNext(), last);
        EXPECT_EQ(bag.Count(), 3);
    }
    RandomNoRepeat single(std::vector<int>{9});
    EXPECT_EQ(single.GetNext(), 9);
    // With one number a repeat cannot be avoided, so it is allowed.
    EXPECT_EQ(single.GetNext(), 9);
    EXPECT_THROW(RandomNoRepeat(0).GetNext(), std::out_of_range);

    UnrepeatableArray<char> pool;
    pool.array = {'x', 'y', 'z'};
    std::set<char> drawn;
    for (int i = 0; i < 3; ++i) drawn.insert(pool.GetRandom());
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(RandomTest, NoRepeatBagsSaveAndLoad) {
    // Numbers before the separator are still to come, those after it are used. The saved list wins
    // over the size 5, and the separator is not counted.
    RandomNoRepeat bag(std::optional<std::vector<int>>(std::vector<int>{2, 0, RandomNoRepeat::Separator, 1}), 5);
    EXPECT_EQ(bag.GetSaveData(), (std::vector<int>{2, 0, RandomNoRepeat::Separator, 1}));
    EXPECT_EQ(bag.Count(), 3);
    EXPECT_EQ(bag.GetNext(), 0);
    // The number next to the separator was handed out and moved to the end, behind the 1 used
    // earlier.
    EXPECT_EQ(bag.GetSaveData(), (std::vector<int>{2, RandomNoRepeat::Separator, 1, 0}));
    // Without saved data the size decides, and the bag holds four numbers.
    RandomNoRepeat fresh(std::nullopt, 4);
    EXPECT_EQ(fresh.Count(), 4);
    // A saved round that has nothing left to hand out starts the next one.
    RandomNoRepeat ended(std::optional<std::vector<int>>(std::vector<int>{RandomNoRepeat::Separator, 4}), 0);
    // The 4 stands after the separator, so it is put back first and then handed out again.
    EXPECT_EQ(ended.GetNext(), 4);
}

}  // namespace
