/*
 * Checks a save service that keeps records as text in the engine's store and puts the disk write
 * off to a later frame, or to the loss of focus or a quit. A file layer that counts replacements
 * of the store's file shows how many writes took place, and a second store opened on the same
 * folder shows what a restart would read. Damaged texts must still lead to a playable record.
 */
#include <atomic>

#include "core/save/PersistentProgressService.h"
#include "core/save/SaveLoadService.h"
#include "engine/platform/Device.h"
#include "engine/storage/Store.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;

/// The file system, counting the times the store's file is replaced.
class CountingFiles final : public Engine::FileOps {
public:
    // Atomic, so that a rename made on a thread other than the test's is counted correctly.
    std::atomic<int> StoreWrites = 0;

    File Open(const std::filesystem::path& path) override { return _real.Open(path); }
    void Write(File file, std::string_view bytes) override { _real.Write(file, bytes); }
    void Sync(File file) override { _real.Sync(file); }
    void Close(File file) override { _real.Close(file); }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        _real.Rename(from, to);
        // Counted after the real rename, so one that throws does not count, and neither do renames
        // to other names.
        if (to.filename() == "store.json") ++StoreWrites;
    }
    void Remove(const std::filesystem::path& path) override { _real.Remove(path); }
    std::optional<std::string> Read(const std::filesystem::path& path) override { return _real.Read(path); }
    std::vector<std::string> List(const std::filesystem::path& folder) override { return _real.List(folder); }
    void SyncFolder(const std::filesystem::path& folder) override { _real.SyncFolder(folder); }

private:
    Engine::FileOps& _real = Engine::RealFileOps();
};

class SaveLoadServiceTest : public Testing::WorldTest {
protected:
    SaveLoadServiceTest() {
        // The device and the store join the world before CreateEagerSingletons, so services
        // created there can already find them.
        world.AddSystem<Engine::Device>("US");
        store = &world.AddSystem<Engine::Store>(folder.Path(), files);
        services.Bind<SaveLoadService, ISaveLoadService>();
        services.Bind<PersistentProgressService, IPersistentProgressService>();
        services.CreateEagerSingletons();
    }

    ISaveLoadService& saves() { return services.Resolve<ISaveLoadService>(); }

    /// The writes that have reached the disk so far.
    int Writes() {
        // Flush finishes writes already asked for, so the count is settled. It does not ask for
        // one itself: text that is only in the store stays uncounted, as the zero after the first
        // step below shows.
        store->Flush();
        return files.StoreWrites;
    }

    /// What a new start would read.
    std::optional<std::string> StoredText(std::string_view key) {
        store->Flush();
        // A separate store on the same folder sees what is on disk and nothing of the running
        // store's memory.
        return Engine::Store(folder.Path()).Text(key);
    }

    Testing::TemporaryFolder folder;
    CountingFiles files;
    // Points at the store the world holds; set in the constructor.
    Engine::Store* store = nullptr;
    Engine::Container& services = world.AllScenes().ProjectServices();
    Engine::Tracked owner;
};

TEST_F(SaveLoadServiceTest, SeveralSavesInOneFrameCostOneWriteOnALaterFrame) {
    PlayerProgress progress;
    bool hasSaved = false;
    world.At(Engine::Phase::Loads).Add(&owner, [&] {
        // The callback runs in each later frame too. Without this exchange every step would save
        // again, and the count could not settle at 1.
        if (std::exchange(hasSaved, true)) return;
        for (int gems : {5, 6, 7}) {
            progress.Gold.SetValue(gems);
            saves().Save("PlayerProgress", progress);
        }
        // The text is in the store before it reaches the disk.
        EXPECT_EQ(saves().Load<PlayerProgress>("PlayerProgress")->Gold.Value(), 7);
    });
    Step();
    // The frame that saves does not write. The next one does, once for all three saves, and the
    // frames after it add nothing.
    EXPECT_EQ(Writes(), 0);
    Step();
    EXPECT_EQ(Writes(), 1);
    Step(3);
    EXPECT_EQ(Writes(), 1);
    EXPECT_THAT(*StoredText("PlayerProgress"), testing::HasSubstr(R"("Gold":{"_value":7})"));
}

TEST_F(SaveLoadServiceTest, NothingSavedWritesNothingAndLoadsTheDefault) {
    Step(3);
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(saves().Load<AnalyticsData>("AnalyticsData"), nullptr);
    // The second argument is handed back when the key has no record; without it the result is
    // null.
    EXPECT_EQ(saves().Load<AnalyticsData>("AnalyticsData", std::make_unique<AnalyticsData>())->AttemptsCount.Value(),
              0);
}

TEST_F(SaveLoadServiceTest, LosingFocusOrQuittingWritesWhatIsWaiting) {
    // No step is taken in this test, so the writes come from the focus and quit events and not
    // from a frame.
    auto& device = world.Services().Resolve<Engine::Device>();
    device.SetFocus(false);
    EXPECT_EQ(Writes(), 0);
    saves().Save("AnalyticsData", AnalyticsData());
    // Gaining focus is no reason to write; the record goes on waiting until focus is lost again.
    device.SetFocus(true);
    EXPECT_EQ(Writes(), 0);
    device.SetFocus(false);
    EXPECT_EQ(Writes(), 1);
    // A removal is a change that waits for the disk as well, so quitting costs a second write.
    saves().RemoveKey("AnalyticsData");
    device.RequestQuit();
    EXPECT_EQ(Writes(), 2);
    EXPECT_EQ(StoredText("AnalyticsData"), std::nullopt);
    // What others save on hearing of the quit, after the service did, cannot wait for a frame that may not come.
    saves().Save("AnalyticsData", AnalyticsData());
    EXPECT_EQ(Writes(), 3);
    EXPECT_NE(StoredText("AnalyticsData"), std::nullopt);
}

TEST_F(SaveLoadServiceTest, APlayedInRecordSurvivesARestartUnchanged) {
    auto& progressService = services.Resolve<IPersistentProgressService>();
    progressService.SetPlayerProgress(std::make_unique<PlayerProgress>(1, 0, 50, 2));
    progressService.SetAnalytics(std::make_unique<AnalyticsData>());
    PlayerProgress& progress = progressService.PlayerProgress();
    progress.CurrentLevelNumber.SetValue(7);
    progress.ShopItemsData.GetOrCreateNew(eShopItem::Astronaut).IsUnlocked.SetValue(true);
    progress.ShopItemsData.ChosenItems().Set(eShopTab::Characters, eShopItem::Astronaut);
    progress.MissionsProgress.AccessMissionProgress(eMissions::CollectGems).SetValue(11);
    progress.BestSprintDistance.SetValue(31.25f);
    progressService.SavePlayerProgress();
    progressService.Analytics().AttemptsCount.SetValue(3);
    progressService.SaveAnalytics();
    // Both records were saved outside a frame; this one step is enough to bring them to the disk.
    Step();

    const std::string text = SerializationExtensions::ToJson(progress);
    EXPECT_EQ(StoredText("PlayerProgress"), text);
    // Opened anew on the folder, so the record is read from what was written and not from the
    // running service.
    Engine::Store restarted(folder.Path());
    EXPECT_EQ(SerializationExtensions::ToJson(
                  *ISaveLoadService::ReadRecord<PlayerProgress>(*restarted.Text("PlayerProgress"), "PlayerProgress")),
              text);
    EXPECT_EQ(ISaveLoadService::ReadRecord<AnalyticsData>(*restarted.Text("AnalyticsData"), "AnalyticsData")
                  ->AttemptsCount.Value(),
              3);
}

TEST_F(SaveLoadServiceTest, EveryDamagedSaveLoadsToSomethingPlayableAndUnreadableTextStaysOnDisk) {
    struct Case {
        const char* Name;
        std::string Text;
        // False means that the text must be moved to the .unreadable key and a warning logged.
        bool IsReadable;
    };
    const std::string whole = SerializationExtensions::ToJson(PlayerProgress(3, 0, 0, 0));
    // Well-formed JSON with a wrong type in one place makes the whole text unreadable, whereas
    // numbers that are merely out of range are mended. Empty text counts as readable, so nothing
    // is put aside for it. The noise is given its length of 13 because it holds a zero byte, at
    // which a plain C string would end.
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2), false},
        {"empty", "", true},
        {"not an object", "[1,2,3]", false},
        {"a text for a number", R"({"CurrentLevelNumber":{"_value":"three"}})", false},
        {"a number for a holder", R"({"CurrentLevelNumber":3})", false},
        {"a flag for a number", R"({"Gold":{"_value":true}})", false},
        {"an item list of numbers", R"({"ShopItemsData":{"_items":[1,2]}})", false},
        {"huge and negative numbers",
         R"({"CurrentLevelNumber":{"_value":1e300},"CurrentCheckpointNumber":{"_value":-1e300},)"
         R"("Upgrades":{"LengthLevel":{"_value":-2147483648}},"Diamonds":{"_value":-7},)"
         R"("BestSprintDistance":{"_value":-1e300},"MissionsProgress":{"_missionsData":[{"ID":99,"CurrentLevel":{"_value":-4}}]}})",
         true},
        {"binary noise", std::string("\x01\x02\x7f\xc3\xa9\x1b[0m\x00\xe2\x82\xac", 13), false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Name);
        store->SetText("PlayerProgress", entry.Text);
        std::unique_ptr<PlayerProgress> progress = saves().Load<PlayerProgress>("PlayerProgress");
        // Null stands for no usable record, and a new one takes its place as at a first start. The
        // bounds below must hold either way.
        if (!progress) progress = std::make_unique<PlayerProgress>(1, 0, 0, 0);
        EXPECT_GE(progress->CurrentLevelNumber.Value(), 1);
        EXPECT_GE(progress->CurrentCheckpointNumber.Value(), 1);
        EXPECT_GE(progress->Upgrades.LengthLevel.Value(), 1);
        for (const auto& mission : progress->MissionsProgress._missionsData)
            EXPECT_GE(mission->CurrentLevel.Value(), 1);
        // A mended record must also be writable again, or the next save would fail.
        EXPECT_NO_THROW(SerializationExtensions::ToJson(*progress));
        // Gives the changed keys a frame to reach the disk before the stored texts are compared.
        Step();
        if (entry.IsReadable) {
            EXPECT_FALSE(store->Has("PlayerProgress.unreadable"));
            continue;
        }
        // The unreadable text is kept byte for byte under the other key, and the original key is
        // gone, so the next start does not meet the same damage again.
        EXPECT_EQ(StoredText("PlayerProgress.unreadable"), entry.Text);
        EXPECT_EQ(StoredText("PlayerProgress"), std::nullopt);
        EXPECT_THAT(log.Warnings().back(), testing::HasSubstr("PlayerProgress.unreadable"));
        // Cleared so that a later readable case, which expects this key to be absent, does not
        // find what this one left.
        store->Remove("PlayerProgress.unreadable");
    }
}

}  // namespace
