/*
 * Checks the feedback for footsteps, breaking stilts, near misses and coin pickups by recording
 * which effects get played instead of showing them. The fixture spawns one object that carries
 * both the stilt and the emoji component, and the tests call those components directly with
 * made-up positions and flags, so no walking is simulated. World effects land in `effects.Played`
 * and screen texts in `effects.UIPlayed`, and the assertions read those lists. Both lists grow
 * through a test, so an expected list must cover the effects of the earlier calls too.
 */
#include "core/progress/PlayerProgress.h"
#include "world/LevelFixture.h"
#include "world/feedback/NearMissEffect.h"
#include "world/feedback/StiltsEffectsPlayer.h"

namespace CodeBase {
namespace {

class StepEffectsTest : public Testing::LevelTest {
protected:
    // The two pointers are borrowed from the spawned object and stay usable only as long as it
    // exists.
    StepEffectsTest() {
        Object& character = Spawn(R"({"components": {"StiltsEffectsPlayer": {}, "EmojiPlayer": {}}})");
        stilts = &character.Get<StiltsEffectsPlayer>();
        emoji = &character.Get<EmojiPlayer>();
    }

    // Strips the positions from the recorded effects, so that one comparison checks which effects
    // played, how many and in what order.
    std::vector<eEffects> Played() const {
        std::vector<eEffects> ids;
        for (const auto& effect : effects.Played) ids.push_back(effect.Id);
        return ids;
    }

    StiltsEffectsPlayer* stilts = nullptr;
    EmojiPlayer* emoji = nullptr;
};

TEST_F(StepEffectsTest, EachStiltSkinLandsAndBreaksWithItsOwnEffect) {
    struct Case {
        eShopItem Skin;
        eEffects Landing;
        eEffects Break;
    };
    // The match skin lands with the plain `Step` but breaks with its own burn, while the default
    // and bone skins use the plain effect for both. A skin with effects of its own needs a row
    // here.
    for (const Case& skin : {Case{eShopItem::StiltsMatch, eEffects::Step, eEffects::StiltMatchBurn},
                             Case{eShopItem::StiltsIce, eEffects::StepFrost, eEffects::BreakFrost},
                             Case{eShopItem::StiltsFire, eEffects::StepFire, eEffects::BreakFire},
                             Case{eShopItem::StiltsBamboo, eEffects::StepLeaves, eEffects::BreakLeaves},
                             Case{eShopItem::StiltsWand, eEffects::StepMagic, eEffects::BreakMagic},
                             Case{eShopItem::StiltsTrafficLight, eEffects::StepElectric, eEffects::BreakElectric},
                             Case{eShopItem::StiltsFairy, eEffects::StepFairy, eEffects::BreakFairy},
                             Case{eShopItem::DefaultStilts, eEffects::Step, eEffects::Break},
                             Case{eShopItem::StiltsBone, eEffects::Step, eEffects::Break}}) {
        EXPECT_EQ(StiltsEffectsPlayer::StiltIDToStepEffectID(skin.Skin), skin.Landing) << static_cast<int>(skin.Skin);
        EXPECT_EQ(StiltsEffectsPlayer::StiltIDToBreakEffectID(skin.Skin), skin.Break) << static_cast<int>(skin.Skin);
    }
}

TEST_F(StepEffectsTest, OnlyASuccessfulLandingPlaysAndACloudPuffsWhateverTheStilts) {
    // The second argument tells whether the landing succeeded. The last one names what was landed
    // on, and "Cloud" replaces the fire step with the cloud puff.
    stilts->PlayLanding(eShopItem::StiltsFire, false, Vec3(1, 1, 0), "");
    EXPECT_TRUE(effects.Played.empty());
    stilts->PlayLanding(eShopItem::StiltsFire, true, Vec3(1, 1, 0), "");
    stilts->PlayLanding(eShopItem::StiltsFire, true, Vec3(1, 1, 0), "Cloud");
    EXPECT_EQ(Played(), (std::vector{eEffects::StepFire, eEffects::StepCloud}));
    // The effect is raised a little above the landing point: a landing at y 1 plays at y 1.05.
    EXPECT_FLOAT_EQ(effects.Played[0].At.y, 1.05f);
}

TEST_F(StepEffectsTest, MatchStiltsFlareAndBurnOnlyWhileTheirSpecialLastPartRemains) {
    // Seven calls may leave just three effects: two burns and then the frost break. Since the
    // whole list is compared, an additional effect from a call that should stay silent fails the
    // test as surely as a missing one.
    stilts->PlayStepStart(eShopItem::StiltsMatch, true, true, Vec3(0));
    stilts->PlayStepStart(eShopItem::StiltsMatch, true, false, Vec3(0));
    stilts->PlayStepStart(eShopItem::StiltsMatch, false, true, Vec3(0));
    stilts->PlayStepStart(eShopItem::StiltsIce, true, true, Vec3(0));
    stilts->PlayBreak(eShopItem::StiltsMatch, false, Vec3(0));
    stilts->PlayBreak(eShopItem::StiltsMatch, true, Vec3(0));
    stilts->PlayBreak(eShopItem::StiltsIce, false, Vec3(0));
    EXPECT_EQ(Played(), (std::vector{eEffects::StiltMatchBurn, eEffects::StiltMatchBurn, eEffects::BreakFrost}));
}

TEST_F(StepEffectsTest, TheWornStiltsAreTheReplacedOnesElseTheChosenOnes) {
    progress.PlayerProgress().ShopItemsData.ChosenItems().Set(eShopTab::Stilts, eShopItem::StiltsBamboo, true);
    // `None` stands for no replacement, so the chosen bamboo is used. A real skin as the argument
    // wins over the choice even though bamboo stays chosen.
    EXPECT_EQ(stilts->WornStilts(eShopItem::None), eShopItem::StiltsBamboo);
    EXPECT_EQ(stilts->WornStilts(eShopItem::StiltsWand), eShopItem::StiltsWand);
}

TEST_F(StepEffectsTest, AnEmojiCheersOnlyAStepJustShortOfTheLongestStride) {
    // With a longest stride of 4 from x 2, these landings are at x 5.6, 6 and 4. A share of 0.9 is
    // still too short to cheer, and a full stride is not a near miss either.
    for (const float share : {0.9f, 1.0f, 0.5f}) {
        emoji->RememberStart(Vec3(2, 0, 0));
        emoji->CheerLanding(true, Vec3(2 + 4 * share, 0, 0), 4);
    }
    EXPECT_TRUE(effects.Played.empty());
    emoji->RememberStart(Vec3(2, 0, 0));
    // A landing at x 5.8 covers 3.8 of 4, a share of 0.95, which does cheer once the landing
    // succeeds. The failed attempt leaves the remembered start in place, so the next call needs no
    // new `RememberStart`.
    emoji->CheerLanding(false, Vec3(5.8f, 0, 0), 4);
    EXPECT_TRUE(effects.Played.empty()) << "a failed landing cheers nothing";
    emoji->CheerLanding(true, Vec3(5.8f, 0, 0), 4);
    // The count runs from the start of the test, so it also proves that none of the earlier
    // landings put a text on the screen. Which of the two texts appears is left open.
    ASSERT_EQ(effects.UIPlayed.size(), 1u);
    EXPECT_TRUE(effects.UIPlayed[0] == eEffects::TextOMG || effects.UIPlayed[0] == eEffects::TextWOW);
}

TEST_F(StepEffectsTest, ASecondCoinsBurstWhileOneRunsOnlyMovesTheTarget) {
    CoinsBurstEffect& burst = Spawn(R"({"components": {"CoinsBurstEffect": {}}})").Get<CoinsBurstEffect>();
    Object& first = NewObject("First");
    Object& second = NewObject("Second");
    second.SetPosition(Vec3(5, 0, 0));
    int attracted = 0;
    int finished = 0;
    // Both calls count into the same two counters, so a second burst running beside the first
    // would raise them to 2.
    burst.Play(first, true, [&attracted] { ++attracted; }, [&finished] { ++finished; });
    burst.Play(second, false, [&attracted] { ++attracted; }, [&finished] { ++finished; });
    // The second target stands at x 5, yet the burst itself must not jump there.
    EXPECT_EQ(burst.Self().Position(), Vec3(0));
    // Long enough for the burst to attract, finish and stop, which the checks below rely on.
    Wait(1.3f);
    EXPECT_EQ(attracted, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(burst.IsPlaying());
}

}  // namespace
}  // namespace CodeBase
