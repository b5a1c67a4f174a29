/*
 * Checks list helpers that compare, search, filter, print and shuffle vectors, and then helpers
 * that find the items around a player's level. Most tests pass plain values and lambdas and need
 * no world. The closest-component test does use one, because it measures from the positions of
 * real objects. Expected orders matter throughout: ties, removed items and duplicates have a fixed
 * outcome that callers can see.
 */
#include "common/collections/ListExtensions.h"

#include <numeric>

#include "common/Currency.h"
#include "common/collections/LevelsItemsExtensions.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using namespace CodeBase::ListExtensions;
using testing::ElementsAre;

// Holds doubles, so that the default tolerance can be tried at a precision that Engine::Vec2
// cannot hold.
struct PointD {
    double x = 0;
    double y = 0;
};

TEST(ListExtensionsTest, PointsWithinTheToleranceCountIncludingTheBound) {
    const std::vector<Engine::Vec2> points{{1, 1}, {4, 4}};
    // The tolerance applies to each axis on its own: (4.5, 3.5) is 0.5 from (4, 4) on both axes
    // and matches, although the straight distance is about 0.71. With 3.4 the y axis is 0.6 off.
    EXPECT_TRUE(ContainsApproximate(points, Engine::Vec2(4.5f, 3.5f), 0.5f));
    EXPECT_FALSE(ContainsApproximate(points, Engine::Vec2(4.5f, 3.4f), 0.5f));
    EXPECT_FALSE(ContainsApproximate(points, Engine::Vec2(1.002f, 1)));

    const std::vector<PointD> precise{{0.1, 0.2}};
    EXPECT_TRUE(ContainsApproximate(precise, {0.1 + 1e-4, 0.2 - 1e-4}));
    // The extra 1e-12 past the bound exists only in double; in float it would be rounded away near
    // 0.2.
    EXPECT_FALSE(ContainsApproximate(precise, {0.1, 0.2 + 1e-3 + 1e-12}));
}

TEST(ListExtensionsTest, ComparesListsAsMultisets) {
    using List = std::vector<char>;
    struct Case {
        List A, B;
        bool IsContained, IsEqual, IsEqualInOrder;
    };
    // Repeats count, so {a, a, b} does not hold {a, b, b}: b is needed twice and is there once. An
    // empty B is contained in a filled A but not in an empty one, while two empty lists are still
    // equal.
    const Case cases[] = {
        {{}, {}, false, true, true},
        {{'a', 'a', 'b'}, {'a', 'a'}, true, false, false},
        {{'a', 'b'}, {'a', 'a'}, false, false, false},
        {{'a', 'b'}, {'b', 'a'}, true, true, false},
        {{'a', 'b'}, {}, true, false, false},
        {{'a', 'a', 'b'}, {'a', 'b', 'b'}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ListToString(c.A, ",") + " / " + ListToString(c.B, ","));
        EXPECT_EQ(ContainsAllWithoutRepetition(c.A, c.B), c.IsContained);
        EXPECT_EQ(IsListsEqual(c.A, c.B), c.IsEqual);
        EXPECT_EQ(IsListsEqual(c.A, c.B, true), c.IsEqualInOrder);
    }
    // Unlike the check above, ContainsAll ignores how often an item occurs, so one 'a' answers for
    // both.
    EXPECT_TRUE(ContainsAll(List{'a', 'b'}, List{'a', 'a'}));
    EXPECT_FALSE(ContainsAll(List{'a'}, List{'a', 'c'}));
}

TEST(ListExtensionsTest, FindsTheClosestItemThatIsNotSkipped) {
    const std::vector<int> xs{5, -3, 3, 1};
    const auto at = [](int x) { return Engine::Vec3(static_cast<float>(x), 0, 0); };
    EXPECT_EQ(GetClosest(xs, at(0), at), 1);
    // 5 and 3 are both 1 away from 4, and 5 stands first in the list.
    EXPECT_EQ(GetClosest(xs, at(4), at), 5) << "The earlier of two at one distance";
    // With 1 skipped, -3 and 3 tie at distance 3 and the earlier one wins again.
    EXPECT_EQ(GetClosest(xs, at(0), at, [](int x) { return x == 1; }), -3);
    EXPECT_EQ(GetClosest(xs, at(0), at, [](int) { return true; }), std::nullopt);
    EXPECT_EQ(GetClosest(std::vector<int>{}, at(0), at), std::nullopt);
}

TEST(ListExtensionsTest, TakesMatchingItemsOutLastFirst) {
    std::vector<int> numbers{1, 2, 3, 4};
    // Taken items come back in reverse order, while those left behind keep theirs.
    EXPECT_THAT(TakeAll(numbers, [](int n) { return n % 2 == 0; }), ElementsAre(4, 2));
    EXPECT_THAT(numbers, ElementsAre(1, 3));

    struct Base {
        // A virtual member makes Base polymorphic, so that a Derived can be recognised at run time
        // through a Base pointer.
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    Base a, c;
    Derived b, d;
    std::vector<Base*> mixed{&a, &b, &c, &d};
    EXPECT_THAT(TakeAll<Derived>(mixed), ElementsAre(&d, &b));
    EXPECT_THAT(mixed, ElementsAre(&a, &c));
}

TEST(ListExtensionsTest, SmallQueries) {
    const std::vector<int> list{7, 7, 8, 9, 7};
    // The second argument is an index, not a value: five items give the valid indices 0 to 4.
    EXPECT_FALSE(HasElement(list, -1));
    EXPECT_FALSE(HasElement(list, 5));
    EXPECT_TRUE(HasElement(list, 4));
    EXPECT_EQ(CountAll(list, [](int n) { return n == 7; }), 3);
    // A predicate with two parameters gets the index first. The sevens are at 0, 1 and 4, and i >
    // 0 leaves two of them.
    EXPECT_EQ(CountAll(list, [](int i, int n) { return i > 0 && n == 7; }), 2);
    EXPECT_TRUE(AnyCheap(list, [](int n) { return n > 8; }));
    // Except works as a set difference: besides dropping 8 it reduces the three sevens to one.
    EXPECT_THAT(Except(list, 8), ElementsAre(7, 9));
    EXPECT_EQ(ListToString(std::vector<std::string>{"a", "b"}), "0: a\n1: b\n");
    const std::string b = "b";
    // Pointers are printed through to their text, a null one as nothing, and the separator also
    // follows the last item.
    EXPECT_EQ(ListToString(std::vector<const std::string*>{nullptr, &b}, "; "), "0: ; 1: b; ");
    EXPECT_EQ(ListToString(std::vector<eCurrency>{eCurrency::Gems}, " "), "0: Gems ");
}

TEST(ListExtensionsTest, ShufflesTheSameWayForOneSeed) {
    std::vector<int> first(20);
    std::iota(first.begin(), first.end(), 0);
    std::vector<int> second = first;
    Engine::Random a(7), b(7);
    Shuffle(first, a);
    Shuffle(second, b);
    EXPECT_EQ(first, second);
    EXPECT_THAT(first, testing::UnorderedElementsAreArray(
                           std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    // The seed is fixed, so this cannot fail by chance; a change to the generator or to the order
    // of swaps could still alter the result.
    EXPECT_NE(first, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    std::vector<int> one{3};
    Shuffle(one, a);
    EXPECT_THAT(one, ElementsAre(3));
}

class ClosestComponentTest : public Testing::WorldTest {};

struct Marker final : Engine::Component {};

TEST_F(ClosestComponentTest, MeasuresFromTheObjectsInTheWorld) {
    std::vector<Marker*> markers;
    for (const float x : {4.0f, -2.0f, 2.0f}) {
        Engine::Object& object = NewObject();
        object.SetPosition({x, 0, 0});
        markers.push_back(&object.Add<Marker>());
    }
    // From x = 1.5 the markers at 4, -2 and 2 are 2.5, 3.5 and 0.5 away. For pointers, an empty
    // list gives nullptr instead of nullopt.
    EXPECT_EQ(ListExtensions::GetClosest(markers, {1.5f, 0, 0}), markers[2]);
    EXPECT_EQ(ListExtensions::GetClosest(std::vector<Marker*>{}, {}), nullptr);
}

struct Unlock final : ILevelItem {
    explicit Unlock(int level) : Level(level) {}
    int LevelNumber() const override { return Level; }
    int Level;
};

TEST(LevelsItemsExtensionsTest, MeasuresTheWayToTheNextItem) {
    using namespace LevelsItemsExtensions;
    const std::vector<Unlock> items{Unlock(5), Unlock(10)};
    struct Case {
        int Level;
        const Unlock* Next;
        float From, To;
    };
    // From and To are the shares of the way covered at the start and end of the current level,
    // counted from the previous item or from 0. Level 7 lies between 5 and 10: (7 - 1 - 5) / 5 =
    // 0.2 and (7 - 5) / 5 = 0.4. Level 3 has no earlier item: 2 / 5 and 3 / 5. An item at exactly
    // the current level still counts as next.
    const Case cases[] = {
        {3, &items[0], 0.4f, 0.6f}, {5, &items[0], 0.8f, 1.0f}, {7, &items[1], 0.2f, 0.4f},
        {6, &items[1], 0.0f, 0.2f}, {11, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        const LevelProgress<Unlock> progress = CalculatePercentFromTo(items, c.Level);
        EXPECT_EQ(progress.IsFound, c.Next != nullptr);
        EXPECT_EQ(progress.NextItem, c.Next);
        EXPECT_FLOAT_EQ(progress.From01, c.From);
        EXPECT_FLOAT_EQ(progress.To01, c.To);
    }
    // When nothing matches, the flag is false but the second value is still filled: the first item
    // here, and the last index, 1, for the next-item search below.
    EXPECT_EQ(TryGetPreviousItem(items, 3), std::pair(false, &items[0]));
    EXPECT_EQ(TryGetPreviousItem(items, 8), std::pair(true, &items[0]));
    EXPECT_EQ(TryGetNextItemImpl(items, 11), std::pair(false, 1));

    const std::vector<const ILevelItem*> pointers{&items[0], &items[1]};
    // One dereference gives the list's own element, which is itself a pointer here.
    EXPECT_EQ(*TryGetNextItem(pointers, 6), &items[1]);
}

}  // namespace
