/*
 * Checks a save service that queues records and spreads the work over ticks: one tick turns a
 * record into text, the next writes it to a file of its own. A load is answered by the queue, then
 * by the file, and by the store for a key without one.
 */
#include "core/progress/PlayerProgress.h"
#include "core/save/SaveLoadServiceCustom.h"
#include "engine/storage/Store.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;

class SaveLoadServiceCustomTest : public testing::Test {
protected:
    // Reads the disk past the service, so queued records do not show; no file gives nullopt.
    std::optional<std::string> File(const std::string& key) { return Engine::RealFileOps().Read(folder.Path() / key); }

    Testing::LogCapture log;
    // Declared before store, which opens its path and is destroyed first.
    Testing::TemporaryFolder folder;
    Engine::Store store{folder.Path()};
};

TEST_F(SaveLoadServiceCustomTest, AQueuedRecordIsSerialisedOnOneTickAndWrittenOnTheNext) {
    auto saves = std::make_unique<SaveLoadServiceCustom>(store);
    PlayerProgress progress;
    saves->Save("PlayerProgress", progress);
    progress.Stars.SetValue(4);
    saves->Save("PlayerProgress", progress);
    // Saving a key that is already queued does not add a second entry.
    EXPECT_EQ(saves->QueuedCount(), 1);
    // The queue answers before the file exists, with the record as it is now.
    EXPECT_EQ(saves->Load<PlayerProgress>("PlayerProgress")->Stars.Value(), 4);

    saves->Tick();
    // The text was fixed by the first tick, so this 5 does not reach the file, which gets 4.
    progress.Stars.SetValue(5);
    EXPECT_EQ(File("PlayerProgress"), std::nullopt);
    saves->Tick();
    EXPECT_THAT(*File("PlayerProgress"), testing::HasSubstr(R"("Stars":{"_value":4})"));
    EXPECT_EQ(saves->QueuedCount(), 0);
    EXPECT_EQ(saves->Load<PlayerProgress>("PlayerProgress")->Stars.Value(), 4);
}

TEST_F(SaveLoadServiceCustomTest, ARemovedKeyDoesNotComeBackAndWhatIsLeftIsWrittenAtTheEnd) {
    auto saves = std::make_unique<SaveLoadServiceCustom>(store);
    const AnalyticsData analytics;
    const PlayerProgress progress;
    saves->Save("AnalyticsData", analytics);
    saves->Save("PlayerProgress", progress);
    saves->RemoveKey("AnalyticsData");
    EXPECT_EQ(saves->Load<AnalyticsData>("AnalyticsData"), nullptr);
    // No tick has run, so the file expected below can only come from the service's destruction.
    saves.reset();
    EXPECT_EQ(File("AnalyticsData"), std::nullopt);
    EXPECT_TRUE(File("PlayerProgress"));

    // The store is read for a key without a file.
    store.SetText("AnalyticsData", R"({"AttemptsCount":{"_value":6}})");
    SaveLoadServiceCustom again(store);
    EXPECT_EQ(again.Load<AnalyticsData>("AnalyticsData")->AttemptsCount.Value(), 6);
}

}  // namespace
