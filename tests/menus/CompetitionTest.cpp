/*
 * Tests the competition window and the in-level interface on a race level. The fixture puts a
 * level number and an opponent into the progress services first, and each test then spawns a
 * window, runs frames and reads labels, active flags and alphas back from the scene. Sounds and
 * vibrations land in one list, feedback.Played, in the order they were asked for, so a count
 * covers the whole test so far.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "../core/ReadRecord.h"
#include "MenusFixture.h"
#include "core/configs/GameConfigs.h"
#include "core/progress/RuntimeProgress.h"
#include "engine/canvas/Groups.h"
#include "engine/canvas/Label.h"
#include "menus/competition/CompetitionMenuAnimations.h"

namespace CodeBase {
namespace {

/// The game's competition window and in-level interface on the game's fourth level, its first race.
class CompetitionTest : public Testing::GameWindowsTest {
protected:
    static constexpr int RaceLevel = 4;

    CompetitionTest() {
        progress.PlayerProgress().CurrentLevelNumber.SetValue(RaceLevel);
        auto opponent = std::make_shared<BotRuntimeData>();
        opponent->CharacterSkinID = eShopItem::Karen;
        opponent->Name = "SunnyOtter";
        runtime.PlayerProgress().CurrentOpponentData.SetValue(opponent);
    }

    static std::string Text(Engine::Object& window, std::string_view path) {
        return window.FindObject(path)->Get<Engine::Label>().Text();
    }
    // Compares whole entries, so one with a suffix, such as "sound CompetitionUISwipe at 0.75", is
    // not counted under its shorter name.
    long Count(std::string_view played) const {
        return std::count(feedback.Played.begin(), feedback.Played.end(), played);
    }
};

TEST_F(CompetitionTest, TheIntroFindsTheOpponentAsItsRowAppearsAndEndsOnceThePanelsAreOpen) {
    Engine::Object& window = SpawnWindow("Competition");
    int frame = 0;
    int foundAt = -1;
    int finishedAt = -1;
    // Both callbacks capture by reference and store the loop's current frame, so the frame numbers
    // are counted from this call.
    window.Get<CompetitionMenuFacade>().PlayAll([&] { foundAt = frame; }, [&] { finishedAt = frame; });
    EXPECT_EQ(window.FindObject("Opponent")->Get<Engine::CanvasGroup>().Alpha, 0);
    // The limit of seven seconds keeps an intro that never ends from hanging the test: finishedAt
    // stays -1 and the check on it fails.
    for (; frame < 7 * framesPerSecond && finishedAt < 0; ++frame) Step();

    // 4.2 s and 5.8 s at 60 frames a second, within a frame.
    EXPECT_NEAR(foundAt, 252, 1);
    EXPECT_NEAR(finishedAt, 348, 1);
    EXPECT_EQ(Text(window, "Opponent/Row/Name"), "SunnyOtter");
    EXPECT_EQ(Text(window, "Player/Row/Name"), "YOU");
    EXPECT_EQ(Text(window, "Prize/Gems/Amount"), "150");
    EXPECT_FALSE(window.FindObject("Prize/Diamonds")->IsActive()) << "the first race's prize has no diamonds";
    EXPECT_EQ(window.FindObject("Prize")->LocalScale().y, 1) << "the prize stays";
    EXPECT_EQ(window.FindObject("Header")->Get<Engine::CanvasGroup>().Alpha, 0);

    // The slot ticks at its first update, then more sparsely as it slows: ticks of 0.2 over three turns.
    const long ticks = Count("sound CompetitionUISelect");
    EXPECT_GE(ticks, 10);
    EXPECT_LE(ticks, 15);
    EXPECT_EQ(Count("vibration CompetitionUISelect"), ticks);
    EXPECT_EQ(Count("sound CompetitionUIPopup"), 4) << "the header, the player, the badge and the opponent";
    EXPECT_EQ(feedback.Played.front(), "sound CompetitionUISwipe at 0.75");
    EXPECT_EQ(window.FindObject("Finding/Slot/List")->Children().size(), 5u) << "the decoys";
}

TEST_F(CompetitionTest, APrizeShowsOnlyTheCurrenciesItHasAndAbbreviatesLargeOnes) {
    // The record has to be in place before the window is spawned, because the window may ask for
    // its configuration as it starts.
    UseConfig(Testing::ReadRecord<CompetitionConfig>(
        R"({"CompetitionLevelsConfigs": [{"PrizeGems": 0, "PrizeDiamonds": 2000}], "BotsStepsDelay": [0, 1],
            "BotUIGroupTemplate": "ui/competition/ParticipantRow"})"));
    Engine::Object& window = SpawnWindow("Competition");
    EXPECT_FALSE(window.FindObject("Prize/Gems")->IsActive());
    EXPECT_TRUE(window.FindObject("Prize/Diamonds")->IsActive());
    EXPECT_EQ(Text(window, "Prize/Diamonds/Amount"), "2k");
}

TEST_F(CompetitionTest, ARaceCountsDownThreeTwoOneGoWithABeepEachAndShowsTheBar) {
    Engine::Object& window = SpawnWindow("HUD");
    Engine::Object& countdown = *window.FindObject("Countdown");
    std::vector<std::string> shown;
    for (int frame = 0; frame < 90; ++frame) {
        const std::string text = countdown.Get<Engine::Label>().Text();
        // Keeps a text only when it differs from the last one kept, so ninety frames shrink to the
        // sequence of changes. Reading before the step also catches what shows right after the
        // spawn.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        Step();
    }
    EXPECT_THAT(shown, testing::ElementsAre("3", "2", "1", "GO!"));
    EXPECT_EQ(Count("sound BeepShort"), 3);
    EXPECT_EQ(Count("sound BeepLong"), 1);
    EXPECT_EQ(countdown.Get<Engine::CanvasGroup>().Alpha, 0) << "gone by 1.3 s";
    EXPECT_EQ(window.FindObject("Race")->Get<Engine::CanvasGroup>().Alpha, 1);
}

TEST_F(CompetitionTest, AnOrdinaryLevelHasNeitherTheCountdownNorTheBar) {
    // Replaces the race level set by the fixture, before the window starts.
    progress.PlayerProgress().CurrentLevelNumber.SetValue(1);
    Engine::Object& window = SpawnWindow("HUD");
    // As long as the ninety frames of the race test, so a countdown started by mistake would have
    // been heard by now.
    Wait(1.5f);
    EXPECT_EQ(window.FindObject("Countdown")->Get<Engine::Label>().Text(), "");
    EXPECT_EQ(Count("sound BeepShort"), 0);
    EXPECT_EQ(window.FindObject("Race")->Get<Engine::CanvasGroup>().Alpha, 0);
}

}  // namespace
}  // namespace CodeBase
