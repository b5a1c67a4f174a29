/*
 * Checks which asset loads are answered from the provider's cache and which are tracked until
 * ReleaseAll. A load needs frames to finish, so tests call Finish, which steps the world, before
 * they look at a result. A handle that has succeeded with no step in between is therefore proof of
 * a cached answer.
 */
#include "core/assets/AssetsProvider.h"

#include "engine/scene/Template.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

using Engine::Template;

class AssetsProviderTest : public Testing::WorldTest {
protected:
    AssetsProviderTest() {
        AddAsset("test/Crate.json", R"({"tag": "Crate"})");
        AddAsset("test/Barrel.json", R"({"tag": "Barrel"})");
    }

    // Two frames are enough for a load of these files; a handle still unfinished after them fails
    // the test.
    template <class T>
    std::shared_ptr<T> Finish(const Engine::AssetHandle<T>& handle) {
        Step(2);
        EXPECT_TRUE(handle.HasSucceeded());
        return handle.Result();
    }

    AssetsProvider provider;
};

TEST_F(AssetsProviderTest, AKeyThatHasLoadedIsAnsweredFromTheCacheUntilEverythingIsReleased) {
    const auto first = Finish(provider.Load<Template>("test/Crate"));
    const auto second = provider.Load<Template>("test/Crate");
    EXPECT_TRUE(second.HasSucceeded()) << "a cached key needs no frame";
    EXPECT_EQ(second.Result(), first);
    // An answer from the cache does not raise the count, so two calls leave one tracked load.
    EXPECT_EQ(provider.TrackedCount("test/Crate"), 1);

    provider.ReleaseAll();
    EXPECT_EQ(provider.TrackedCount("test/Crate"), 0);
    const auto again = provider.Load<Template>("test/Crate");
    EXPECT_FALSE(again.HasSucceeded()) << "a released key starts a new load";
    EXPECT_NE(Finish(again), nullptr);
    EXPECT_EQ(provider.TrackedCount("test/Crate"), 1);
}

TEST_F(AssetsProviderTest, OverlappingLoadsOfOneKeyEachStartAndAreBothTracked) {
    const auto first = provider.Load<Template>("test/Crate");
    // The first load has not finished, so nothing is cached yet and this call starts its own. Both
    // end with the same asset.
    const auto second = provider.Load<Template>("test/Crate");
    EXPECT_EQ(Finish(first), Finish(second));
    EXPECT_EQ(provider.TrackedCount("test/Crate"), 2);
}

TEST_F(AssetsProviderTest, LoadsByReferenceAndByAddressAreCachedApartAndPersistentLoadsNotAtAll) {
    Finish(provider.Load(Engine::TemplateRef{"test/Barrel"}));
    // A load by reference is kept under another key than the plain address, so the address still
    // counts 0.
    EXPECT_EQ(provider.TrackedCount("test/Barrel"), 0);
    Finish(provider.Load<Template>("test/Barrel"));
    EXPECT_EQ(provider.TrackedCount("test/Barrel"), 1);

    auto persistent = provider.LoadPersistent<Template>("test/Crate");
    EXPECT_NE(Finish(persistent), nullptr);
    EXPECT_EQ(provider.TrackedCount("test/Crate"), 0);
    // ReleaseAll has no record of a persistent load, so its holder gives it back by hand, which
    // empties the handle.
    provider.ReleaseHandle(persistent);
    EXPECT_TRUE(persistent.IsEmpty());
}

TEST_F(AssetsProviderTest, AWaitingLoadIsCachedForLaterLoadsAndGivesNothingAsAnotherType) {
    const auto crate = provider.LoadSync<Template>("test/Crate");
    ASSERT_NE(crate, nullptr);
    const auto later = provider.Load<Template>("test/Crate");
    ASSERT_TRUE(later.HasSucceeded());
    EXPECT_EQ(later.Result(), crate);
    // The key is cached as a Template; asking for another type gives null and does not throw.
    EXPECT_EQ(provider.LoadSync<Engine::SceneAsset>("test/Crate"), nullptr);
}

TEST_F(AssetsProviderTest, AFailedLoadReachesItsCallerAndCachesNothing) {
    const auto missing = provider.Load<Template>("test/Missing");
    Step(2);
    // The failure is kept in the handle and thrown when its result is read, not when the load
    // starts.
    EXPECT_THROW(missing.Result(), Engine::DataError);
    log.TakeErrors();
    EXPECT_FALSE(provider.Load<Template>("test/Missing").HasSucceeded());
    Step(2);
    log.TakeErrors();
}

}  // namespace
}  // namespace CodeBase
