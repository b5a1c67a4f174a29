/*
 * Checks that a store keeps its content through failing writes, damaged files and restarts.
 * Changes are made in memory, Save hands them to a writer thread, and Flush waits and tells
 * whether they were written; a store that goes out of scope also tries to write what is left.
 * Faults come from a counting file layer, while results are read by a fresh store on the real file
 * system, so they show what is on disk and not what the first store remembers.
 */
#include "engine/storage/Store.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "FailingFiles.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;
using testing::AnyOf;
using testing::ElementsAre;
using Testing::FailingFiles;
using testing::HasSubstr;
using Testing::LogCapture;
using Testing::TemporaryFolder;

// Long enough that no timed retry falls within a test.
constexpr std::chrono::hours NoRetry{1};

// The temporary stream closes at the end of the statement, so the content is in the file on
// return.
void WriteRaw(const std::filesystem::path& path, std::string_view content) { std::ofstream(path) << content; }

std::string ReadRaw(const std::filesystem::path& path) { return RealFileOps().Read(path).value_or("(missing)"); }

/// What a new store on the folder reads, as one line: the keys `a`, `b` and `c`.
std::string ReadBack(const std::filesystem::path& folder) {
    const Store store(folder);
    return fmt::format("a={} b={} c={}", store.Text("a").value_or("-"), store.Number("b").value_or(-1), store.Has("c"));
}

// All three keys differ between the two lines, so a mix of old and new content matches neither.
const std::string Old = "a=old b=1 c=false";
const std::string New = "a=new b=2 c=true";

// Returns void because ASSERT_TRUE leaves a function by a plain return.
void SaveOld(const std::filesystem::path& folder) {
    Store store(folder);
    store.SetText("a", "old");
    store.SetNumber("b", 1);
    store.Save();
    store.Save();  // So that a backup exists too.
    ASSERT_TRUE(store.Flush());
}

// Returns while the write may still be going on, so callers flush or let the store go before they
// expect the result.
void ChangeToNew(Store& store) {
    store.SetText("a", "new");
    store.SetNumber("b", 2);
    store.SetText("c", "added");
    store.Save();
}

TEST(StoreTest, AFailureOfAnyOperationOfASaveLeavesTheOldOrTheNewContent) {
    LogCapture log;
    int failAt = 1;
    // Each round fails one operation later than the last. The loop ends with the first number that
    // a save doesn't reach: if a save took 10 operations, that would be 11.
    for (;; ++failAt) {
        SCOPED_TRACE(fmt::format("operation {} fails", failAt));
        const TemporaryFolder folder;
        SaveOld(folder.Path());
        FailingFiles files;
        bool isSaved = false;
        bool wasFailed = false;
        {
            Store store(folder.Path(), files, NoRetry);
            // Armed after the store has loaded, so that reading the old files doesn't use up the
            // count.
            files.FailFrom(failAt);
            ChangeToNew(store);
            // The writer may already have failed and tried again by the time this waits, so a flush that
            // succeeds can follow a logged failure.
            isSaved = store.Flush();
            wasFailed = files.Count >= failAt;
            EXPECT_THAT(ReadBack(folder.Path()), AnyOf(Old, New));
            if (isSaved) EXPECT_EQ(ReadBack(folder.Path()), New);
            // Disarmed before the store goes. Otherwise a number not reached yet could strike
            // during the last write, after wasFailed was taken.
            files.FailAt = 0;
        }  // The store tries once more as it goes.
        EXPECT_EQ(ReadBack(folder.Path()), New);
        // An interrupted save must also leave files that load without anything being set aside.
        EXPECT_THAT(log.Warnings(), testing::IsEmpty());
        EXPECT_EQ(log.TakeErrors().size(), wasFailed ? 1 : 0);
        if (!wasFailed) break;
    }
    EXPECT_GT(failAt, 8) << "A save lists the folder, writes a temporary file and renames twice";
}

TEST(StoreTest, AWriteThatLosesBytesIsCaughtBeforeItReplacesTheFile) {
    LogCapture log;
    const TemporaryFolder folder;
    SaveOld(folder.Path());
    FailingFiles files;
    // The write reports success, so the loss shows only when the file is read back.
    files.WritesShort = true;
    {
        Store store(folder.Path(), files, NoRetry);
        ChangeToNew(store);
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(ReadBack(folder.Path()), Old);
        // Must come before the closing brace, so that the store's last try writes whole files.
        files.WritesShort = false;
    }
    EXPECT_EQ(ReadBack(folder.Path()), New);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("does not read back")));
}

TEST(StoreTest, AFailingWriteIsLoggedOnceAndTriedAgainUntilItSucceeds) {
    LogCapture log;
    const TemporaryFolder folder;
    SaveOld(folder.Path());
    // Declared before the store and so destroyed after it, because the writer thread uses it until
    // the store is gone.
    FailingFiles files;
    Store store(folder.Path(), files, std::chrono::milliseconds(10));
    files.KeepFailing = true;
    files.FailFrom(1);
    ChangeToNew(store);
    EXPECT_FALSE(store.Flush());
    store.Save();
    EXPECT_FALSE(store.Flush());
    // Two saves failed, but without a success in between they are one streak and give one error.
    EXPECT_EQ(log.TakeErrors().size(), 1);

    files.FailAt = 0;  // The disk has room again; nobody saves, but the store tries by itself.
    // The deadline turns a retry that never comes into a failed check instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ReadBack(folder.Path()) != New && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(ReadBack(folder.Path()), New);
    EXPECT_TRUE(store.Flush());

    files.FailFrom(1);  // A new streak is logged again.
    store.Save();
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.TakeErrors().size(), 1);
    // Lets the write made as the store goes succeed.
    files.FailAt = 0;
}

TEST(StoreTest, KeepsTextsAndNumbersExactlyAndWritesWhenItGoes) {
    const TemporaryFolder folder;
    // Covers values that a short decimal form would change, from the smallest subnormal, 5e-324,
    // to nearly the largest double. 9007199254740993 is 2^53 + 1, which the literal itself rounds
    // to 2^53, so the test compares doubles and not digits.
    const std::vector<double> numbers = {0.1, 1.0 / 3, -2.5, 1e308, 5e-324, 9007199254740993.0, 0};
    // Looks like JSON itself and holds quotes, a backslash, a control character and non-ASCII
    // letters, so it comes back intact only if it is escaped properly.
    const std::string text = "{\"Gold\":{\"_value\":12}}\n\t\"Ünïcødé\" \\ \x01";
    {
        Store store(folder.Path());
        for (std::size_t i = 0; i < numbers.size(); ++i) store.SetNumber(fmt::format("n{}", i), numbers[i]);
        store.SetText("text", text);
        store.SetText("gone", "x");
        store.Remove("gone");
        store.Save();
    }  // No flush: going waits for the write.
    const Store store(folder.Path());
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(store.Number(fmt::format("n{}", i)), numbers[i]);
    EXPECT_EQ(store.Text("text"), text);
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_EQ(store.Text("n0"), std::nullopt) << "A number is not text";
    EXPECT_EQ(store.Number("text"), std::nullopt) << "Text is not a number";
}

TEST(StoreTest, RefusesWhatTheFileCouldNotHold) {
    const TemporaryFolder folder;
    Store store(folder.Path());
    // JSON has no form for NaN or infinity and needs valid UTF-8: the byte ff can't occur in it,
    // and c3 alone is half a character. Keys are held to the same rule as texts.
    EXPECT_THROW(store.SetNumber("n", std::nan("")), Error);
    EXPECT_THROW(store.SetNumber("n", INFINITY), Error);
    EXPECT_THROW(store.SetText("t", "\xff\xfe"), Error);
    EXPECT_THROW(store.SetText("\xc3", "t"), Error);
    // A refused call must not leave a half-made entry behind.
    EXPECT_FALSE(store.Has("n") || store.Has("t"));
}

TEST(StoreTest, AnUnreadableFileIsSetAsideAndTheBackupRead) {
    struct Case {
        const char* Name;
        const char* Main;    ///< `store.json`, or nullptr for none.
        const char* Backup;  ///< `store.json.bak`, or nullptr for none.
        std::string Expected;
        std::vector<std::string> SetAside;  ///< Files whose content must be kept as it was.
    };
    const char* good = R"({"a": "backup", "b": 7})";
    const std::string fromBackup = "a=backup b=7 c=false";
    const std::string empty = "a=- b=-1 c=false";
    const std::vector<Case> cases = {
        {"not JSON", "{\"a\": ", good, fromBackup, {"store.json.unreadable"}},
        {"empty, as after a torn write", "", good, fromBackup, {"store.json.unreadable"}},
        {"bad UTF-8", "{\"a\": \"\xff\"}", good, fromBackup, {"store.json.unreadable"}},
        {"not an object", "[1, 2]", good, fromBackup, {"store.json.unreadable"}},
        {"a value of another kind", R"({"a": true})", good, fromBackup, {"store.json.unreadable"}},
        {"missing", nullptr, good, fromBackup, {}},
        {"both unreadable", "{", "}", empty, {"store.json.unreadable", "store.json.bak.unreadable"}},
        {"neither there", nullptr, nullptr, empty, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        LogCapture log;
        const TemporaryFolder folder;
        const std::filesystem::path& path = folder.Path();
        if (test.Main) WriteRaw(path / "store.json", test.Main);
        if (test.Backup) WriteRaw(path / "store.json.bak", test.Backup);
        // Takes the usual name, so a file set aside now has to go to a numbered one without
        // overwriting this.
        WriteRaw(path / "store.json.unreadable", "kept from before");

        EXPECT_EQ(ReadBack(path), test.Expected);
        EXPECT_EQ(log.Warnings().size(), 2 * test.SetAside.size()) << "The problem and the new name";
        EXPECT_EQ(ReadRaw(path / "store.json.unreadable"), "kept from before");
        for (std::size_t i = 0; i < test.SetAside.size(); ++i) {
            // Relies on SetAside listing the main file first. A file given as nullptr is not
            // listed there, so no null pointer reaches the string.
            const std::string original = i == 0 ? test.Main : test.Backup;
            const std::string name =
                test.SetAside[i] == "store.json.unreadable" ? "store.json.unreadable-2" : test.SetAside[i];
            EXPECT_EQ(ReadRaw(path / name), original);
        }
        EXPECT_EQ(ReadBack(path), test.Expected) << "A second start reads the same";

        Store store(path);
        ChangeToNew(store);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(ReadBack(path), New);
        // The main file was missing or set aside by then, so the save has nothing to move over the
        // good backup.
        if (test.Expected == fromBackup) EXPECT_EQ(ReadRaw(path / "store.json.bak"), good);
    }
}

TEST(StoreTest, WriteFileSafelyLeavesTheOldOrTheNewFileWhateverFails) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "record.json";
    FailingFiles files;
    for (int failAt = 1;; ++failAt) {
        SCOPED_TRACE(fmt::format("operation {} fails", failAt));
        // Puts the old content back, since a round that failed late may have left the new one.
        WriteRaw(path, "old content");
        files.FailFrom(failAt);
        try {
            WriteFileSafely(path, "new content", files);
            EXPECT_EQ(ReadRaw(path), "new content");
            // The first number not reached is one more than the operations used, so a safe write
            // takes at least seven.
            EXPECT_GT(failAt, 7);
            break;
        } catch (const std::system_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("Injected"));
            // The new content is possible too, when the failure comes after the rename.
            EXPECT_THAT(ReadRaw(path), AnyOf("old content", "new content"));
        }
    }
}

}  // namespace
