/*
 * Buys upgrades from the main menu's cards with gems and with videos, and runs the lesson that
 * teaches the length upgrade. Player state and any custom upgrade record are set first, then Menu
 * spawns the menu, and later changes have to show on the cards that are already there. Text, Shows
 * and CanPress read a card, while Press taps it. The lesson's fixture builds on the same helpers
 * and adds the hold that blocks the other upgrades.
 */
#include <memory>
#include <string>

#include "MenusFixture.h"
#include "core/configs/UpgradeConfig.h"
#include "core/states/GameStates.h"
#include "engine/assets/Json.h"
#include "engine/canvas/Groups.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace CodeBase {
namespace {

/// The main menu's upgrades with the game's records, while a level waits to start.
class UpgradesTest : public Testing::GameWindowsTest {
protected:
    // Videos are off by default, so a card that is too dear goes grey unless a test turns them on.
    UpgradesTest() {
        states.SetActive<WaitingToPlayState>();
        ads.IsAvailable = false;
    }

    /// An upgrade record of its own, ahead of the game's.
    void UseUpgrade(const std::string& json) {
        auto record = std::make_shared<UpgradeConfig>();
        Engine::JsonReader::Parse(json, "test").ReadInto(*record);
        UseConfig(record);
    }
    // The menu is spawned on first use, and Card and the helpers built on it come through here, so
    // the first of these calls fixes the state that the menu starts from. The pointer is not
    // cleared when the menu is destroyed, so none of them may be used after that.
    Engine::Object& Menu() {
        if (!_menu) _menu = &SpawnWindow("MainMenu");
        return *_menu;
    }
    Engine::Object& Card(const char* name) { return *Menu().FindObject(name); }
    bool CanPress(const char* name) { return Card(name).Get<AdvancedButtonRV>().interactable(); }
    void Press(const char* name) {
        Tap(Card(name).Get<Engine::CanvasRect>().ScreenRect().Center());
        Step();
    }
    std::string Text(const char* name, const char* part) {
        return Card(name).FindObject(part)->Get<Engine::Label>().Text();
    }
    bool Shows(const char* name, const char* part) { return Card(name).FindObject(part)->IsActive(); }
    PlayerProgress& Player() { return progress.PlayerProgress(); }

private:
    Engine::Object* _menu = nullptr;
};

TEST_F(UpgradesTest, EachKindCostsItsPriceOnceAndRisesALevel) {
    struct Case {
        const char* Card;
        eUpgrades Kind;
        eEffects Effect;
    };
    // All three kinds run on the same menu, so gems, level and played effects are set back for
    // each. The later kinds therefore also check that an open menu follows such changes.
    for (const Case& each : {Case{"LengthUpgrade", eUpgrades::Length, eEffects::UpgradeButtonLengthClick},
                             Case{"SpeedUpgrade", eUpgrades::Speed, eEffects::UpgradeButtonSpeedClick},
                             Case{"IncomeUpgrade", eUpgrades::Income, eEffects::UpgradeButtonIncomeClick}}) {
        // 70 gems cover the price of 60 once and leave 10, which is too little for the next level,
        // so the card has to go grey after a single purchase.
        Player().Gold.SetValue(70);
        Player().Upgrades.SetLevel(each.Kind, 1);
        effects.Played.clear();
        Menu();
        Step();
        EXPECT_EQ(Text(each.Card, "Face/Level"), "LVL 1") << each.Card;
        EXPECT_EQ(Text(each.Card, "Face/Price/Amount"), "60") << each.Card;
        ASSERT_TRUE(CanPress(each.Card)) << each.Card;

        const int saves = progress.PlayerSaves;
        Press(each.Card);
        EXPECT_EQ(progress.PlayerSaves, saves + 1) << each.Card;
        EXPECT_EQ(Player().Upgrades.GetLevel(each.Kind)->Value(), 2) << each.Card;
        EXPECT_EQ(Player().Gold.Value(), 10) << each.Card;
        EXPECT_EQ(Text(each.Card, "Face/Level"), "LVL 2") << each.Card;
        ASSERT_EQ(effects.Played.size(), 1u) << each.Card;
        EXPECT_EQ(effects.Played[0].Id, each.Effect) << each.Card;
        EXPECT_FALSE(CanPress(each.Card)) << each.Card << " greys once the gems fall short";
        // A press on the grey card must change nothing, so the gems stay at 10.
        Press(each.Card);
        EXPECT_EQ(Player().Gold.Value(), 10) << each.Card;
    }
}

TEST_F(UpgradesTest, NothingCanBeBoughtOnceTheRunHasStarted) {
    Player().Gold.SetValue(1000);
    Menu();
    Step();
    ASSERT_TRUE(CanPress("SpeedUpgrade"));
    // No step follows, so the card has to react to the change of state itself and not in the next
    // frame.
    states.Enter<PlayingState>();
    EXPECT_FALSE(CanPress("SpeedUpgrade"));
}

TEST_F(UpgradesTest, AVideoPaysForALevelOnlyFromTheSecondAndAtMostFiveTimesAMenu) {
    ads.IsAvailable = true;
    Menu();
    Step();
    EXPECT_TRUE(Shows("SpeedUpgrade", "Face/Price")) << "level 1 never costs a video";
    EXPECT_FALSE(CanPress("SpeedUpgrade"));

    // Level 3 is past the level that is never sold for a video, and the gems do not cover its
    // price, so the card changes from its price to the video.
    Player().Upgrades.SpeedLevel.SetValue(3);
    EXPECT_TRUE(Shows("SpeedUpgrade", "Face/Video"));
    EXPECT_FALSE(Shows("SpeedUpgrade", "Face/Price"));
    for (int video = 1; video <= 5; ++video) {
        ASSERT_TRUE(CanPress("SpeedUpgrade")) << video;
        Press("SpeedUpgrade");
        ASSERT_EQ(ads.Shown.size(), static_cast<std::size_t>(video));
        EXPECT_EQ(ads.Shown.back().Id, eRV::UpgradeButtonSpeed);
        // The level rises only after the ad succeeds and finishes. Starting from 3, video number 1
        // leads to level 4 and video number 5 to level 8.
        ads.Succeed();
        ads.Finish();
        EXPECT_EQ(Player().Upgrades.SpeedLevel.Value(), 3 + video);
    }
    EXPECT_TRUE(Shows("SpeedUpgrade", "Face/Price")) << "five videos are the menu's limit";
    EXPECT_FALSE(CanPress("SpeedUpgrade"));

    Player().Gold.SetValue(100000);
    EXPECT_TRUE(CanPress("SpeedUpgrade")) << "paid again once the gems cover it";
}

TEST_F(UpgradesTest, AVideoLevelIsNotFollowedByAPaidOneOnTheSameClick) {
    // Dear at level 2, cheap at level 3: the click that the video ends must not buy the cheap one too.
    UseUpgrade(R"({"_type": "Income", "_currency": "Gems", "_priceCalculationMethod": "Add",
                   "_upgradeCustomLevels": [{"_value": 1, "_price": 10}, {"_value": 2, "_price": 100},
                                            {"_value": 3, "_price": 20}]})");
    ads.IsAvailable = true;
    // 50 gems lie between the two prices: too few for the 100 at level 2, enough for the 20 at
    // level 3. A click that went on to pay would end at level 4 with 30 gems, not at level 3 with
    // 50.
    Player().Gold.SetValue(50);
    Player().Upgrades.IncomeLevel.SetValue(2);
    Menu();
    Step();
    ASSERT_TRUE(Shows("IncomeUpgrade", "Face/Video"));
    Press("IncomeUpgrade");
    ads.Succeed();
    ads.Finish();
    EXPECT_EQ(Player().Upgrades.IncomeLevel.Value(), 3);
    EXPECT_EQ(Player().Gold.Value(), 50);
    EXPECT_TRUE(Shows("IncomeUpgrade", "Face/Price")) << "level 3 is affordable, so paid";
}

class LengthLessonTest : public UpgradesTest {
protected:
    // One attempt is on record from the start, since the lesson does not open before the first
    // run.
    LengthLessonTest() { progress.Analytics().AttemptsCount.SetValue(1); }
    Engine::Object& Lesson() { return *Menu().FindObject("LengthLesson"); }
    bool IsHeld() { return runtime.PlayerProgress().IsLengthUpgradeTutorialActive.Value(); }
};

TEST_F(LengthLessonTest, WaitsForARunAndForThePriceInTheUpgradesOwnCurrency) {
    struct Case {
        int Attempts;
        int Gems;
        int Gold;
        bool IsOpen;
    };
    // The length paid in gold here: gems do not open it, gold does.
    UseUpgrade(R"({"_type": "Length", "_currency": "Gold", "_priceCalculationMethod": "Add",
                   "_upgradeCustomLevels": [{"_value": 3, "_price": 50}, {"_value": 4, "_price": 60}]})");
    // Each case isolates one condition: no run yet although the gold suffices, then 1000 gems but
    // one gold short of 50, then exactly 50 gold with no gems.
    for (const Case& each : {Case{0, 0, 50, false}, Case{1, 1000, 49, false}, Case{1, 0, 50, true}}) {
        progress.Analytics().AttemptsCount.SetValue(each.Attempts);
        // The names cross over here: gems are kept in Gold, and gold is kept in GoldNew.
        Player().Gold.SetValue(each.Gems);
        Player().GoldNew.SetValue(each.Gold);
        // Every case needs a new menu, so it is spawned directly. Menu would hand back the one
        // destroyed in the case before.
        Engine::Object& menu = SpawnWindow("MainMenu");
        EXPECT_EQ(menu.FindObject("LengthLesson")->IsActive(), each.IsOpen) << each.Attempts << " " << each.Gold;
        EXPECT_EQ(runtime.PlayerProgress().IsLengthUpgradeTutorialActive.Value(), each.IsOpen);
        menu.Destroy();
        Step();
    }
}

TEST_F(LengthLessonTest, HoldsTheOtherUpgradesUntilTheLengthIsBoughtAndThenNeverOpensAgain) {
    // The gems come first because Lesson spawns the menu, and the lesson decides at that moment
    // whether it can be paid for.
    Player().Gold.SetValue(1000);
    ASSERT_TRUE(Lesson().IsActive());
    Step();
    EXPECT_TRUE(IsHeld());
    EXPECT_FALSE(CanPress("SpeedUpgrade"));
    EXPECT_TRUE(CanPress("LengthUpgrade"));
    Press("SpeedUpgrade");
    EXPECT_EQ(Player().Upgrades.SpeedLevel.Value(), 1) << "the dim takes the press";

    Press("LengthUpgrade");
    EXPECT_EQ(Player().Upgrades.LengthLevel.Value(), 2);
    // The hold ends with the purchase itself, while the lesson's object gets another 30 steps to
    // disappear.
    EXPECT_FALSE(IsHeld());
    EXPECT_TRUE(progress.Analytics().IsTutorialCompleted.Value());
    EXPECT_EQ(progress.AnalyticsSaves, 1);
    EXPECT_TRUE(CanPress("SpeedUpgrade"));
    Step(30);
    EXPECT_FALSE(Lesson().IsActive());

    Menu().Destroy();
    Step();
    // Spawned directly because the cached menu is gone. The tutorial is now marked as completed,
    // which has to keep the lesson shut in a new menu.
    EXPECT_FALSE(SpawnWindow("MainMenu").FindObject("LengthLesson")->IsActive());
}

TEST_F(LengthLessonTest, AMenuClosedUnderTheLessonLetsTheLevelStartAgain) {
    Player().Gold.SetValue(1000);
    ASSERT_TRUE(Lesson().IsActive());
    // The hold is kept in the runtime progress, not in the menu, so it would outlast the menu if
    // closing did not release it.
    Menu().Destroy();
    Step();
    EXPECT_FALSE(IsHeld());
}

}  // namespace
}  // namespace CodeBase
