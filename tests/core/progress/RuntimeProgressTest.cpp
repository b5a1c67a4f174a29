/*
 * Checks the progress that belongs to a running session: currencies collected per run, loading
 * stages, the current date and the score. The date test uses the world's Wait to move time on,
 * while the others work on the objects directly and follow their events.
 */
#include "core/progress/RuntimeProgress.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;

class RuntimeProgressTest : public Testing::WorldTest {};

TEST_F(RuntimeProgressTest, ANewRecordStartsEmpty) {
    RuntimeProgressService service;
    PlayerRuntimeProgress& progress = service.PlayerProgress();
    EXPECT_EQ(progress.GetCurrencyPerRun(eCurrency::Gems).Value(), 0);
    EXPECT_EQ(&progress.GetCurrencyPerRun(eCurrency::Diamonds), &progress.DiamondsCollectedPerRun);
    EXPECT_EQ(progress.CurrentSelectedShopItemID.Value(), eShopItem::None);
    EXPECT_EQ(progress.CurrentOpponentData.Value(), nullptr);
    EXPECT_EQ(progress.Ads.InterstitialsCounter + progress.Ads.RVsCounter, 0);
    EXPECT_EQ(progress.LastLevelAttemptData.LevelNumber, 0);
    // Gold and Stars are real currencies but have no counter per run, so asking for them is an
    // error just as it is for None.
    for (eCurrency currency : {eCurrency::Gold, eCurrency::Stars, eCurrency::None}) {
        try {
            progress.GetCurrencyPerRun(currency);
            ADD_FAILURE() << Engine::NameOf(currency);
        } catch (const Engine::Error& error) {
            EXPECT_EQ(error.what(), "There is no " + Engine::NameOf(currency) + " is PlayerRuntimeProgress");
        }
    }
}

TEST_F(RuntimeProgressTest, LoadingStagesCountUpToOneAndStayThere) {
    GameLoadingProgress loading(8);
    Engine::Tracked owner;
    std::vector<float> heard;
    loading.OnChanged.Add(&owner, [&heard](float progress) { heard.push_back(progress); });
    EXPECT_EQ(loading.CurrentMessage, "Loading core");
    loading.SetStage("Loading sounds");
    EXPECT_EQ(loading.Progress01, 0.125f);
    // With 8 stages each call adds 1/8 = 0.125. The first call and these nine make ten; the eighth
    // reaches 1, and the last two stay there but still notify, hence ten values heard.
    for (int stage = 2; stage <= 10; ++stage) loading.SetStage("Done");
    EXPECT_EQ(loading.Progress01, 1.0f);
    EXPECT_EQ(heard.front(), 0.125f);
    EXPECT_EQ(heard.size(), 10u);
}

TEST_F(RuntimeProgressTest, TheCurrentDateIsTheStartPlusRealTime) {
    PlayerRuntimeProgress progress;
    progress.GameStartDateTime = DateTime::FromCalendar(2025, 4, 16, 12, 0, 0, eDateTimeKind::Utc);
    const double before = Engine::Time().RealTime();
    Wait(90);
    const double elapsed = Engine::Time().RealTime() - before;
    // The date adds the whole of RealTime to the start, including what had passed before the start
    // date was set. The expected offset is therefore elapsed + before and not elapsed alone.
    EXPECT_NEAR(static_cast<double>(progress.GetCurrentDateTime().Ticks - progress.GameStartDateTime.Ticks) /
                    DateTime::TicksPerSecond,
                elapsed + before, 1e-3);
    EXPECT_NEAR(elapsed, 90, 1e-3);
}

TEST_F(RuntimeProgressTest, TheBestScoreIsAnnouncedOnlyWhenBeaten) {
    GameScore score;
    Engine::Tracked owner;
    std::vector<float> best;
    score.OnBestScore.Add(&owner, [&best](float value) { best.push_back(value); });
    score.Add(5);
    score.Subtract(7);
    // 5 - 7 would be -2, but the score stops at 0. Adding 3 then gives only 3, below the best of
    // 5, so there is no second announcement.
    EXPECT_EQ(score.Score(), 0.0f);
    score.Add(3);
    EXPECT_EQ(best, std::vector<float>{5});
    EXPECT_EQ(score.BestScore(), 5.0f);
}

}  // namespace
