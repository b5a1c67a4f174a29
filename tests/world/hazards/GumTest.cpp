/*
 * Follows a splat of gum through its life: feet stick to it, the player is slowed by how far the
 * feet are apart, and it disappears when its countdown ends, when a landing is stretched too far
 * or when a stilt part is lost. Most tests place the gum with `PlaceGum` and make feet stick with
 * `Touch`, while the first one takes a real step into it. They then compare the current speed with
 * the speed recorded before any gum existed. The last test needs no world and checks which tuning
 * values the config refuses.
 */
#include <fmt/format.h>

#include "character/CharacterFixture.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "core/configs/GumConfig.h"
#include "engine/physics/Collider.h"
#include "world/hazards/gum/GumCollisionDetector.h"
#include "world/hazards/gum/GumTimerUpdater.h"

namespace CodeBase {
namespace {

/// A real character of three parts a stilt, standing just before a real splat of gum, on ground that goes on.
class GumTest : public Testing::CharacterTest {
protected:
    // `baseSpeed` has to be read here, before any gum is placed, since the tests use it as the
    // unslowed speed.
    GumTest() {
        Ground(-5, 30);
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 3);
        registry.RegisterMainCharacter(character);
        config = configs->GetConfig<GumConfig>();
        baseSpeed = character->SmartMover().GetCurrentSpeed();
    }

    // Sets `gum` but not `gumRef`. A test that asks `IsGone` has to store the returned object in
    // `gumRef` itself.
    Object& PlaceGum(float from, float to) {
        gum = &Spawn(
            fmt::format(R"({{"template": "hazards/Gum", "with": {{"from": {}, "to": {}, "top": 0.5}}}})", from, to));
        Step();
        return *gum;
    }
    /// As though the stilt had just touched the gum.
    void Touch(Character& who, eSide side) {
        auto& relay = gum->GetInChildren<CollisionDetector>();
        Stilt& stilt = *who.StiltsInfo().GetStilt(side);
        relay.OnTriggerEnterEvent(stilt.CollisionDetector()->Self().Get<Engine::Collider>(), relay);
    }
    GumCollisionDetector& Detector() const { return gum->Get<GumCollisionDetector>(); }
    // 1 means not slowed at all; 0.5 means half the normal speed.
    float SpeedShare() const { return character->SmartMover().GetCurrentSpeed() / baseSpeed; }
    // The distance between the feet along x as a share of the longest step: 0 with the feet
    // together, 1 at a full stride.
    float Stretch() const {
        return std::abs(character->TargetL().Position().x - character->TargetR().Position().x) /
               character->MaxStepDistance();
    }
    bool IsGone() const { return !gumRef; }
    std::size_t Played(eEffects id) const {
        return std::ranges::count(feedback.Played, id, &Testing::Feedback::Effect::Id);
    }

    std::shared_ptr<GumConfig> config;
    float baseSpeed = 0;  ///< With nothing stuck.
    // A plain pointer that is not reset when the gum is destroyed, so it must not be followed
    // after that.
    Object* gum = nullptr;
    // Turns empty once the gum is destroyed, which is what `IsGone` relies on.
    Ref<Object> gumRef;
};

TEST_F(GumTest, AStepIntoTheGumSticksSlowsTheFeetByTheirSpreadAndLetsGoWhenTheCountdownEnds) {
    gumRef = &PlaceGum(1.5f, 4.5f);
    Press();
    Wait(0.3f);
    Release();
    WaitForLanding();
    ASSERT_FALSE(Detector().DetectedStiltsTargets().empty()) << "the landing foot sticks";
    Step();
    const Vec2 speeds = config->SpeedMultiplier;
    // The speed runs from `y` with the feet together down to `x` at full stretch. With multipliers
    // of 0.5 and 0.9, for instance, a stretch of 0.5 gives 0.9 + 0.5 * (0.5 - 0.9) = 0.7. The
    // clamp keeps a stretch beyond 1 from going below `x`.
    EXPECT_NEAR(SpeedShare(), std::clamp(speeds.y + Stretch() * (speeds.x - speeds.y), speeds.x, speeds.y), 0.02f);
    EXPECT_LT(SpeedShare(), 1);
    EXPECT_EQ(Played(eEffects::GumSlowDown), 1u);

    // The countdown counts down from the cooldown to zero, never below it, and the gum lets go as it ends.
    std::vector<std::string> shown;
    const auto& countdown = gum->GetInChildren<GumTimerUpdater>();
    // The gum is checked before each reading because the countdown belongs to it and goes away
    // with it. The limit of 12 seconds ends the loop if the gum never lets go, and the assertion
    // after it then fails.
    for (int frame = 0; frame < 12 * framesPerSecond && !IsGone(); ++frame) {
        // Keeps a text only when it differs from the one before, so `shown[1]` is the first change
        // and the last entry is what was displayed just before the gum vanished.
        if (shown.empty() || shown.back() != countdown.Text()) shown.push_back(countdown.Text());
        Step();
    }
    ASSERT_TRUE(IsGone()) << "still there after the cooldown";
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[1].substr(0, 2), "9.") << "from " << config->DestroyCooldown << " seconds";
    EXPECT_EQ(shown.back(), "0.0s");
    EXPECT_TRUE(std::ranges::none_of(shown, [](const std::string& text) { return text.starts_with("-"); }));
    // Compared exactly, so a slowdown that is undone with a rounding error left behind would be
    // noticed.
    EXPECT_EQ(character->SmartMover().GetCurrentSpeed(), baseSpeed) << "exactly the speed it had";
    EXPECT_EQ(Played(eEffects::GumBreak), 1u);
}

TEST_F(GumTest, ALandingStretchedTooFarTearsItThoughTheSameSpreadInTheSwingOnlySlows) {
    // The splat spans x -0.5 to 1.5, under both feet at x 0 and 0.6.
    gumRef = &PlaceGum(-0.5f, 1.5f);
    Touch(*character, eSide::Left);
    Touch(*character, eSide::Right);
    ASSERT_EQ(Detector().DetectedStiltsTargets().size(), 2u);
    Press();
    // Holds the swing until the stretch is slightly past the breaking point, or gives up after 6
    // seconds and lets the next assertion report it.
    for (int frame = 0; frame < 6 * framesPerSecond && Stretch() < config->BreakThreshold01 + 0.02f; ++frame) Step();
    ASSERT_GE(Stretch(), config->BreakThreshold01) << "the swing reaches a long stride";
    EXPECT_FALSE(IsGone()) << "a swing only slows";
    // The bound is the speed at a stretch of 0.8. With multipliers of 0.5 and 0.9 that would be
    // 0.9 - 0.8 * 0.4 = 0.58.
    EXPECT_LE(SpeedShare(), config->SpeedMultiplier.y - 0.8f * (config->SpeedMultiplier.y - config->SpeedMultiplier.x));
    Release();
    Wait(0.4f);
    EXPECT_TRUE(IsGone()) << "the landing tears it";
    EXPECT_EQ(character->SmartMover().GetCurrentSpeed(), baseSpeed);
    EXPECT_FALSE(character->IsDead());
}

TEST_F(GumTest, ALostPartTearsItButAGainedPartOrADropWithoutACountDoesNot) {
    // All three changes start from a stuck right foot, yet the drops take parts from the left
    // stilt: a loss on either side counts. What separates the two drops is whether the change of
    // count is announced.
    const struct {
        const char* what;
        std::function<void(StiltsAddRemove&)> change;
        bool tears;
    } cases[] = {
        {"a part lost", [](StiltsAddRemove& parts) { parts.DropParts(eSide::Left, 1, 0); }, true},
        {"parts dropped without a count",
         [](StiltsAddRemove& parts) { parts.DropPartsL(1, StiltsAddRemove::SilentCountChanged); }, false},
        {"a part gained", [](StiltsAddRemove& parts) { parts.AddStiltsParts(1); }, false},
    };
    for (const auto& test : cases) {
        gumRef = &PlaceGum(-1, 2);
        Touch(*character, eSide::Right);
        test.change(character->StiltsPartsAddRemove());
        Wait(0.3f);
        EXPECT_EQ(IsGone(), test.tears) << test.what;
        // A gum that survived its case is removed by hand, so that the next case has just its own.
        if (!IsGone()) gum->Destroy();
        Step();
        // Brings the stilts back to three parts, so a part lost or gained in one case does not
        // carry over.
        character->StiltsPartsAddRemove().SetPartsToCount(3, false);
    }
}

TEST_F(GumTest, OnlyThePlayersOwnStiltsStickAndEachFootOnce) {
    const Character* player = character;
    Character& opponent = MakeCharacter({0.2f, 0.5f, 1.5f}, {0.8f, 0.5f, 1.5f}, 3, {}, true);
    // `MakeCharacter` points the fixture's `character` at the newest one, here the opponent, so
    // the player is put back before the helpers use it. The cast is sound because the pointer came
    // from a non-const one.
    character = const_cast<Character*>(player);
    gumRef = &PlaceGum(10, 13);  // Away from both, so that only the touches below count.
    Touch(opponent, eSide::Left);
    Touch(opponent, eSide::Right);
    Wait(0.2f);
    EXPECT_TRUE(Detector().DetectedStiltsTargets().empty()) << "an opponent's stilt passes through";
    EXPECT_EQ(character->SmartMover().GetCurrentSpeed(), baseSpeed) << "and does not slow the player";
    EXPECT_EQ(Played(eEffects::GumSlowDown), 0u);

    Touch(*character, eSide::Left);
    // A repeated touch by the same foot must not add a second entry.
    Touch(*character, eSide::Left);
    ASSERT_EQ(Detector().DetectedStiltsTargets().size(), 1u);
    EXPECT_EQ(Detector().DetectedStiltsTargets()[0].Get(), &character->TargetL());
    Step();
    EXPECT_LT(SpeedShare(), 1);
}

TEST(GumConfig, RefusesTuningThatCannotWork) {
    // Each pair holds the field the error has to name and the JSON that should be refused. A speed
    // range is refused when reversed and also when it starts at 0, and stretch lengths are refused
    // when equal, since they leave no range between them.
    const std::pair<const char*, const char*> cases[] = {
        {"DestroyCooldown", R"("DestroyCooldown": 0)"},
        {"SpeedMultiplier", R"("SpeedMultiplier": [0.9, 0.5])"},
        {"SpeedMultiplier", R"("SpeedMultiplier": [0, 1])"},
        {"SizeAtMaxStretch", R"("SizeAtMinStretch": -1, "SizeAtMaxStretch": 0.5)"},
        {"MinStretchLength", R"("MinStretchLength": 5, "MaxStretchLength": 5)"},
        {"MiddlePointSODParams", R"("MiddlePointSODParams": {"Frequency": 0})"},
    };
    for (const auto& [field, json] : cases) {
        GumConfig record;
        try {
            // The tripled braces wrap the fragment in one real pair, which makes it a complete
            // JSON object.
            Engine::JsonReader::Parse(fmt::format("{{{}}}", json), "Gum.config.json").ReadInto(record);
            ADD_FAILURE() << json << " was taken";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(field)) << json;
        }
    }
}

}  // namespace
}  // namespace CodeBase
