/*
 * Checks small caches that avoid repeating work: one asks again once per frame, one when a trigger
 * changes, and one keeps a bounded list of distinct items. Counters captured by the lambdas show
 * how often the work was really done. Step() moves the world on a frame, which is what lets a
 * per-frame value be asked for again.
 */
#include "common/collections/Caches.h"

#include "support/WorldTest.h"

namespace {

using namespace CodeBase;

class CachesTest : public Testing::WorldTest {};

TEST_F(CachesTest, AFrameAsksOnce) {
    FrameCountDependentCache<int> cache;
    int asked = 0;
    const auto ask = [&] { return ++asked; };
    EXPECT_EQ(cache.GetCached(ask), 0) << "Nothing is asked before the first frame";
    Step();
    EXPECT_EQ(cache.GetCached(ask), 1);
    EXPECT_EQ(cache.GetCached([] { return 99; }), 1);
    Step();
    EXPECT_EQ(cache.GetCached(ask), 2);
    EXPECT_EQ(asked, 2);
}

TEST_F(CachesTest, AChangedTriggerWorksTheValueOutAgain) {
    CachedProperty<std::string, int> property;
    int computed = 0;
    const auto compute = [&] { return "level " + std::to_string(++computed); };
    EXPECT_EQ(property.GetOrRefreshCache(compute, 0), "") << "The default trigger has not changed";
    EXPECT_EQ(property.GetOrRefreshCache(compute, 1), "level 1");
    EXPECT_EQ(property.GetOrRefreshCache(compute, 1), "level 1");
    EXPECT_EQ(property.GetOrRefreshCache(compute, 2), "level 2");

    CachedAction<bool> action;
    int runs = 0;
    // The remembered trigger starts as false, so the first call does nothing; false to true and
    // true to false then run the action once each.
    for (const bool trigger : {false, true, true, false}) action.Invoke([&] { ++runs; }, trigger);
    EXPECT_EQ(runs, 2);
}

TEST_F(CachesTest, AFixedListKeepsTheMostRecentDistinctItems) {
    FixedList<char> list(3);
    // The second 'a' leaves the list at a, b. Adding d to the full a, b, c then drops a; had the
    // repeat moved to the end, a, c, d would remain.
    for (const char item : {'a', 'b', 'a', 'c', 'd'}) list.Add(item);
    EXPECT_THAT(list.Items(), testing::ElementsAre('b', 'c', 'd'));
    EXPECT_FALSE(list.Contains('a'));
}

}  // namespace
