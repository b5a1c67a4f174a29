/*
 * Tests the in-level interface, and a few text and visibility components on small canvases of
 * their own. A test writes reactive values into the progress services, or enters a state in the
 * fake state machine, then runs frames and reads labels and alphas back. Fades need time, so
 * alphas are read after half a second. Tests that loop over cases destroy their objects and run a
 * frame before the next case, as the services are shared by all cases.
 */
#include "../core/ReadRecord.h"
#include "MenusFixture.h"
#include "core/configs/LevelsConfig.h"
#include "core/states/GameStates.h"
#include "engine/canvas/Label.h"
#include "menus/hud/BonusLevelGemsUpdater.h"
#include "menus/hud/SprintModeTexts.h"
#include "ui/widgets/UIShowHide.h"

namespace CodeBase {
namespace {

using Engine::PointerPhase;

class HUDTest : public Testing::GameWindowsTest {
protected:
    // The alpha stands for visibility here: the counters stay in the scene and fade, so finding
    // the object proves nothing.
    static float Alpha(Engine::Object& counter) { return counter.Get<Engine::CanvasGroup>().Alpha; }
    static std::string Text(Engine::Object& counter) { return counter.GetInChildren<Engine::Label>().Text(); }
};

TEST_F(HUDTest, EachRunCounterAppearsWithItsFirstPickupAndGoesWithTheReset) {
    Engine::Object& window = SpawnWindow("HUD");
    for (const eCurrency currency : {eCurrency::Gems, eCurrency::Diamonds}) {
        Engine::Object& counter = *window.FindObject(currency == eCurrency::Gems ? "Gems" : "Diamonds");
        ReactiveInt& count = runtime.PlayerProgress().GetCurrencyPerRun(currency);
        Wait(0.5f);
        EXPECT_EQ(Alpha(counter), 0) << "none yet";

        count.SetValue(1);
        Wait(0.5f);
        EXPECT_EQ(Alpha(counter), 1);
        EXPECT_EQ(Text(counter), "1");
        count.SetValue(12);
        // No frame runs between setting the value and this check, so the text has to follow the
        // change itself and not a per-frame update.
        EXPECT_EQ(Text(counter), "12");

        count.SetValue(0);
        Wait(0.5f);
        EXPECT_EQ(Alpha(counter), 0);
    }
}

TEST_F(HUDTest, TheRestartKeyResetsTheLevelOnceOnRelease) {
    Engine::Object& window = SpawnWindow("HUD");
    const Engine::Vec2 restart = window.FindObject("Restart")->Get<Engine::CanvasRect>().ScreenRect().Center();
    EXPECT_EQ(TopAt(restart), "Restart");

    // The press and the release are sent apart, with a frame between them, to show that the press
    // alone enters no state.
    Touch(PointerPhase::Down, restart);
    Step();
    EXPECT_TRUE(states.Entered.empty());
    Touch(PointerPhase::Up, restart);
    // Ten frames leave room for a second reset to turn up; the check below accepts exactly one
    // entry.
    Step(10);
    EXPECT_THAT(states.Entered, testing::ElementsAre(Engine::TypeKey::Of<ResetState>()));
}

TEST_F(HUDTest, OnlyABonusLevelCountsItsGemsWithAPopAndASparkleAtTheNumber) {
    // Level 1 is of the bonus type alone, while level 2 joins it with another type and must count
    // as no bonus level.
    UseConfig(Testing::ReadRecord<LevelsConfig>(
        R"({"_levels": [{"Biome": "Beach", "LevelType": "Bonus"}, {"Biome": "Beach", "LevelType": ["Bonus", "Hard"]}]})"));
    for (const int level : {1, 2}) {
        progress.PlayerProgress().CurrentLevelNumber.SetValue(level);
        // The recorded effects outlive the window, so without this the second pass would still see
        // the two of the first.
        effects.Played.clear();
        Engine::Object& window = SpawnWindow("HUD");
        auto& counter = window.GetInChildren<BonusLevelGemsUpdater>();
        // Two gems and one diamond: a bonus level must end at 2, with the diamond left out, and
        // the other level at 0.
        for (const eCurrency picked : {eCurrency::Gems, eCurrency::Diamonds, eCurrency::Gems}) {
            counter.CollectablePicked(picked);
        }
        Step();
        const bool isBonus = level == 1;
        EXPECT_EQ(counter.Get<UIShowHide>().IsShown(), isBonus) << "exactly a bonus level";
        EXPECT_EQ(counter.Count(), isBonus ? 2 : 0) << level;
        EXPECT_EQ(counter.GetInChildren<Engine::Label>().Text(), isBonus ? "2" : "0");
        EXPECT_EQ(effects.Played.size(), isBonus ? 2u : 0u);
        if (isBonus) {
            EXPECT_EQ(effects.Played[0].Id, eEffects::GemPickup);
            // Read one frame after the pickups, while the label is still larger than its normal
            // size.
            EXPECT_GT(counter.GetInChildren<Engine::Label>().Self().LocalScale().x, 1) << "it pops";
        }
        window.Destroy();
        Step();
    }
}

TEST_F(HUDTest, ADistanceShowsWithOneDecimalAloneOrInPlaceOfThePlaceholder) {
    for (const auto& [text, shown] : {std::pair{"", "12.3"}, std::pair{"BEST {0} m", "BEST 12.3 m"}}) {
        progress.PlayerProgress().BestSprintDistance.SetValue(12.34f);
        runtime.PlayerProgress().CurrentSprintDistance.SetValue(12.34f);
        // Doubled braces come out as single ones in the JSON. The text is passed as an argument,
        // so its own {0} is not filled in here and reaches the label as it is.
        Engine::Object& current = SpawnCanvas(fmt::format(
            R"({{"components": {{"Label": {{"Text": "{}"}}, "CurrentDistanceTextUpdater": {{}}}}}})", text));
        Engine::Object& best = SpawnCanvas(fmt::format(
            R"({{"components": {{"Label": {{"Text": "{}"}}, "BestDistanceTextUpdater": {{"_updateOnce": true}}}}}})",
            text));
        Step();
        EXPECT_EQ(current.GetInChildren<Engine::Label>().Text(), shown);
        EXPECT_EQ(best.GetInChildren<Engine::Label>().Text(), shown);

        // Both distances move from 12.34 to 40. The current one is followed each frame, while the
        // best one has _updateOnce set and keeps showing 12.3.
        runtime.PlayerProgress().CurrentSprintDistance.SetValue(40);
        progress.PlayerProgress().BestSprintDistance.SetValue(40);
        Step();
        EXPECT_EQ(current.GetInChildren<Engine::Label>().Text(), text[0] ? "BEST 40.0 m" : "40.0") << "every frame";
        EXPECT_EQ(best.GetInChildren<Engine::Label>().Text(), shown) << "once";
        current.Destroy();
        best.Destroy();
        Step();
    }
}

TEST_F(HUDTest, TheSprintWaitingGroupShowsOnlyWhileTheSprintWaitsForItsPress) {
    Engine::Object& group = SpawnCanvas(
        R"({"components": {"CanvasGroup": {"Alpha": 0}, "UIShowHide": {}, "SprintModeUIVisibilityUpdater": {}}})");
    Step();
    // Looks the group up at each call, so every check reads the present alpha.
    const auto alpha = [&] { return group.GetInChildren<Engine::CanvasGroup>().Alpha; };
    states.Enter<SprintModeWaitingToPlayState>();
    Wait(0.5f);
    EXPECT_EQ(alpha(), 1);
    states.Enter<SprintModePlayingState>();
    Wait(0.5f);
    EXPECT_EQ(alpha(), 0);
    // No frame runs between these two states, so the load state can be noticed only through
    // OnEnter, which the fake raises for each entry.
    states.Enter<SprintModeLoadState>();
    states.Enter<SprintModeWaitingToPlayState>();
    Wait(0.5f);
    EXPECT_EQ(alpha(), 1) << "again when the sprint is loaded anew";
}

}  // namespace
}  // namespace CodeBase
