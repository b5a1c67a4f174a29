/*
 * Follows pickups and multiplier strips from a contact to its results: parts on the stilts,
 * mission counts, saves, sounds, effects and popups. Most contacts are made up by raising a
 * stilt's trigger event by hand, while one test walks the character onto a strip. Objects that
 * were taken are only marked for destruction until the next step, which lets the tests touch them
 * twice in one frame.
 */
#include <fmt/format.h>

#include "character/CharacterFixture.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/reactions/CharacterItemsPicker.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "core/configs/CharacterConfigs.h"
#include "core/progress/PlayerProgress.h"
#include "core/states/GameStates.h"
#include "engine/canvas/WorldText.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/multipliers/Multiplier.h"
#include "world/multipliers/StepsMultipliers.h"
#include "world/pickups/PickupNumberFacade.h"

namespace CodeBase {
namespace {

/// A character that picks things up, with the level's pickups spawned out of its reach, so that only the contacts
/// a test makes up are heard.
class PickupsTest : public Testing::CharacterTest {
protected:
    // Has to run before Touch, SetParts or Parts, which all go through the character it makes.
    // Each stilt starts with one part, which the expected counts below build on.
    void MakePicker(bool isBot = false) {
        Ground(-5, 30);
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 1,
                      R"("CharacterCollisionsDetector": {}, "StepsIncome": {}, "CharacterItemsPicker": {})", isBot);
        picker = &character->Self().Get<CharacterItemsPicker>();
    }

    // The doubled braces are escapes for fmt, which fills in the two values. A division has no
    // operation of its own: it is a "Multiply" by less than one.
    PickupNumberFacade& Pickup(std::string_view operation, float value) {
        return Spawn(fmt::format(R"({{"template": "level/PickupNumber", "position": [0, 0, 20],
            "with": {{"operation": "{}", "value": {}}}}})",
                                 operation, value))
            .Get<PickupNumberFacade>();
    }
    Object& Collectable(std::string_view kind) {
        return Spawn(fmt::format(R"({{"template": "level/{}", "position": [0, 0, 20]}})", kind));
    }

    // Raises the event on the stilt's own detector, so the contact takes the route through its
    // listeners to the picker. The touched object must carry the collider itself, since its
    // children are not searched.
    void Touch(eSide side, Object& touched) {
        CollisionDetector& relay = *character->StiltsInfo().GetStilt(side)->CollisionDetector();
        relay.OnTriggerEnterEvent(touched.Get<Engine::Collider>(), relay);
    }
    void SetParts(int left, int right) {
        character->StiltsPartsAddRemove().SetPartsToCount(eSide::Left, left, false);
        character->StiltsPartsAddRemove().SetPartsToCount(eSide::Right, right, false);
        // One step after both counts are set, so no frame runs with only one stilt changed.
        Step();
    }
    // Left first, then right, the order in which the expected pairs are written.
    std::pair<int, int> Parts() const {
        return {character->StiltsInfo().StiltL()->PartsCount(), character->StiltsInfo().StiltR()->PartsCount()};
    }
    // Reads the mission count in the player's progress, which is separate from the per-run
    // counters in `runtimeProgress`.
    int Collected(eMissions mission) {
        return progress.PlayerProgress().MissionsProgress.AccessMissionProgress(mission).Value();
    }

    CharacterItemsPicker* picker = nullptr;
    Engine::Tracked owner;
};

TEST_F(PickupsTest, ANumberPickupAddsDropsMultipliesOrDividesThePartsOfEachStilt) {
    struct Case {
        std::string_view Operation;
        float Value;
        std::pair<int, int> Before, After;
        // The expected events in the order they are raised, with the change in parts and not the
        // new count.
        std::vector<std::pair<eSide, int>> Counted;
    };
    // Halves round differently by operation. Adding 2.5 gives 3 parts and adding -2.5 takes 2, so
    // both go toward the larger number. Multiplying 5 by 1.5 gives 8, but halving 5 leaves 2 and
    // halving 1 leaves none. A multiplication reports each stilt by itself, since their gains can
    // differ, while an addition reports both at once. A gain of zero is still reported.
    const std::vector<Case> cases = {
        {"Multiply", 2, {3, 5}, {6, 10}, {{eSide::Left, 3}, {eSide::Right, 5}}},
        {"Multiply", 1.5f, {5, 5}, {8, 8}, {{eSide::Left, 3}, {eSide::Right, 3}}},
        {"Multiply", 1, {2, 2}, {2, 2}, {{eSide::Left, 0}, {eSide::Right, 0}}},
        // A division drops without a count event.
        {"Multiply", 0.5f, {5, 4}, {2, 2}, {}},
        {"Multiply", 0.5f, {1, 1}, {0, 0}, {}},
        {"Add", 2.5f, {1, 1}, {4, 4}, {{eSide::Both, 3}}},
        {"Add", 0, {2, 2}, {2, 2}, {{eSide::Both, 0}}},
        {"Add", -2.5f, {3, 3}, {1, 1}, {{eSide::Both, -2}}},
    };
    MakePicker();
    std::vector<std::pair<eSide, int>> counted;
    character->StiltsPartsAddRemove().OnPartsCountChanged.Add(
        &owner, [&counted](eSide side, int delta) { counted.emplace_back(side, delta); });
    for (const Case& test : cases) {
        const std::string name =
            fmt::format("{} {} on {} and {}", test.Operation, test.Value, test.Before.first, test.Before.second);
        SetParts(test.Before.first, test.Before.second);
        // Drops whatever SetParts and the case before it set off, so that the checks see the
        // pickup's own results.
        counted.clear();
        feedback.Played.clear();
        sounds.Played.clear();
        PickupNumberFacade& pickup = Pickup(test.Operation, test.Value);
        // Calls the picker's handler directly, without a contact. The way through the detectors is
        // covered by the tests that use Touch.
        picker->CollisionsDetectorOnCollidedWithStiltPickup(pickup);
        EXPECT_EQ(Parts(), test.After) << name;
        EXPECT_EQ(counted, test.Counted) << name;
        // An assertion that ends the test, because the next line reads the first element.
        ASSERT_EQ(feedback.Played.size(), 1u) << name;
        EXPECT_EQ(feedback.Played[0].Id, eEffects::PickupNumberGround) << name;
        EXPECT_EQ(sounds.Played, std::vector<eSounds>{eSounds::PartsGroupPick}) << name;
        // The pickup still exists at this point and can be asked. The step below lets it go before
        // the next case.
        EXPECT_TRUE(pickup.Self().IsPendingDestruction()) << name;
        Step();
    }
}

TEST_F(PickupsTest, APickupShowsItsSumAndColourFromTheMomentItIsMade) {
    // Zero added and a multiplication by one change nothing but count as positive. A factor below
    // one is shown as its divisor: 0.5 becomes "/2", since 1 / 0.5 is 2.
    const struct {
        std::string_view Operation;
        float Value;
        std::string_view Text;
        bool IsPositive;
    } cases[] = {{"Add", 3, "+3", true},      {"Add", -2, "-2", false},        {"Add", 0, "+0", true},
                 {"Multiply", 2, "x2", true}, {"Multiply", 0.5f, "/2", false}, {"Multiply", 1, "x1", true}};
    for (const auto& test : cases) {
        PickupNumberFacade& pickup = Pickup(test.Operation, test.Value);
        Step();
        EXPECT_EQ(pickup.Self().GetInChildren<Engine::WorldText>().Text(), test.Text);
        EXPECT_EQ(pickup.IsPositive(), test.IsPositive) << test.Text;
        const auto config = configs->GetConfig<PickupsConfig>();
        // The sign picks the material as well, so a pickup's text and colour have to agree.
        const auto& expected = test.IsPositive ? config->GreenGroundNumberPickup : config->RedGroundNumberPickup;
        EXPECT_EQ(pickup.Self().GetInChildren<Engine::MeshRenderer>().SharedMaterial(), expected) << test.Text;
    }
}

TEST_F(PickupsTest, APickupIsTakenOnceThoughBothStiltsTouchItAndTakesTheRestOfItsGroupAlong) {
    MakePicker();
    Object& lone = Pickup("Add", 1).Self();
    Touch(eSide::Left, lone);
    // No step runs between the two touches, so the pickup is still there for the second. Taken
    // twice, it would leave 3 parts on each stilt instead of 2.
    Touch(eSide::Right, lone);
    EXPECT_EQ(Parts(), (std::pair{2, 2}));

    Object& group = Spawn(R"({"position": [0, 0, 20], "components": {"MultiplePickupNumbers": {}}, "children": [
        {"name": "First", "template": "level/PickupNumber", "with": {"operation": "Add", "value": 2}},
        {"name": "Second", "template": "level/PickupNumber", "with": {"operation": "Multiply", "value": 3}},
        {"name": "Third", "template": "level/PickupNumber", "with": {"operation": "Add", "value": 4}}]})");
    // A Ref turns false once its object is destroyed, so it can be asked after the step, when a
    // plain reference would dangle.
    const Ref<Object> third = group.FindObject("Third");
    Step();
    // The first adds 2 to the 2 parts there are, which makes 4. Had the second counted as well,
    // tripling would have made 12.
    Touch(eSide::Left, *group.FindObject("First"));
    Touch(eSide::Right, *group.FindObject("Second"));
    EXPECT_EQ(Parts(), (std::pair{4, 4})) << "only the first of the group";
    Step();
    EXPECT_FALSE(third) << "the whole group is gone";

    Object& gem = Collectable("Gem");
    Step();
    Touch(eSide::Left, gem);
    Touch(eSide::Right, gem);
    EXPECT_EQ(Collected(eMissions::CollectGems), 1);
    // The number pickups taken above did not save: the one save belongs to the gem.
    EXPECT_EQ(progress.Saves, 1);
}

TEST_F(PickupsTest, AGemOrADiamondCountsForItsMissionAndIsSaved) {
    MakePicker();
    const struct {
        std::string_view Kind;
        eEffects Effect;
        eVibrations Vibration;
        eMissions Mission;
    } cases[] = {{"Gem", eEffects::GemPickup, eVibrations::GemPickup, eMissions::CollectGems},
                 {"Diamond", eEffects::DiamondPickup, eVibrations::DiamondPickup, eMissions::CollectDiamonds}};
    for (const auto& test : cases) {
        feedback.Played.clear();
        Object& collectable = Collectable(test.Kind);
        // Lets the new collectable live through a frame before it is touched.
        Step();
        Engine::Tracked listener;
        int picked = 0;
        picker->OnCollectablePicked.Add(&listener, [&picked](ICollectable&) { ++picked; });
        Touch(eSide::Left, collectable);
        EXPECT_EQ(picked, 1) << test.Kind;
        EXPECT_EQ(Collected(test.Mission), 1) << test.Kind;
        ASSERT_EQ(feedback.Played.size(), 1u) << test.Kind;
        EXPECT_EQ(feedback.Played[0].Id, test.Effect) << test.Kind;
        // The vibrations are not cleared between the cases, so the latest one is the one to check.
        EXPECT_EQ(feedback.Vibrations.back(), test.Vibration) << test.Kind;
        EXPECT_TRUE(collectable.IsPendingDestruction()) << test.Kind;
    }
    // One save for each of the two collectables.
    EXPECT_EQ(progress.Saves, 2);
    // The mission has counted the gem already, but the run's own counter still stands at zero.
    EXPECT_EQ(runtimeProgress.PlayerProgress().GemsCollectedPerRun.Value(), 0) << "not before its icon lands";
}

// Both objects are touched in the same way by the same stilt, so the difference comes from their
// kind. The gem stays and counts for nothing, while the number pickup takes the stilts from 1 part
// to 2.
TEST_F(PickupsTest, TheOpponentLeavesCollectablesLyingButTakesNumberPickups) {
    MakePicker(true);
    ASSERT_TRUE(character->IsBot());
    Object& gem = Collectable("Gem");
    Object& pickup = Pickup("Add", 1).Self();
    Step();
    Touch(eSide::Left, gem);
    Touch(eSide::Left, pickup);
    EXPECT_FALSE(gem.IsPendingDestruction());
    EXPECT_EQ(Collected(eMissions::CollectGems), 0);
    EXPECT_EQ(Parts(), (std::pair{2, 2}));
}

TEST_F(PickupsTest, AStripPaysForTheFirstLandingInASectionUntilTheNextRunWaitsToStart) {
    // Of the length of 10, two margins of 0.5 and two gaps of 0.25 leave 8.5. The weights 1, 2 and
    // 1 share it out in quarters of 2.125, so the sections run from 0.5 to 2.625, 2.875 to 7.125
    // and 7.375 to 9.5.
    Object& strip = Spawn(R"({"template": "level/StepsMultipliers", "position": [10, 0.5, 0],
        "with": {"length": 10},
        "components": {"StepMultipliers.Generator": {"_margin": 0.5, "_spacing": 0.25, "_sectionsData": [
            {"LengthWeight": 1, "Multiplier": 2}, {"LengthWeight": 2, "Multiplier": 3},
            {"LengthWeight": 1, "Multiplier": 5}]}}})");
    Step();
    auto& multipliers = strip.Get<StepsMultipliers>();
    // Along x from the strip's origin: 2.125, 4.25 and 2.125 long, a quarter apart after half a unit.
    const auto at = [](float x) { return Vec3(10 + x, 0.5f, 0); };
    // Zero stands for no section. It can't be mistaken for a multiplier, as the smallest one here
    // is 2.
    const auto sectionAt = [&multipliers](Vec3 point) {
        IStepsMultiplierSection* section = nullptr;
        return multipliers.TryGetSection(point, section) ? section->MultiplierValue() : 0.0f;
    };
    // The three points are the middles of the sections. The two after them fall into the first gap
    // and into the margin before the first section.
    EXPECT_EQ(sectionAt(at(1.5625f)), 2);
    EXPECT_EQ(sectionAt(at(5)), 3);
    EXPECT_EQ(sectionAt(at(8.4375f)), 5);
    EXPECT_EQ(sectionAt(at(2.75f)), 0) << "between two sections";
    EXPECT_EQ(sectionAt(at(0.2f)), 0) << "in the margin";
    EXPECT_EQ(strip.FindObject("Sections")->Children()[0]->GetInChildren<Engine::WorldText>().Text(), "x2");

    IStepsMultiplierSection* section = nullptr;
    // Ends the test if nothing was found, since the pointer is dereferenced below.
    ASSERT_TRUE(multipliers.TryGetSection(at(5), section));
    // One landing uses up the whole strip and not just its section: the query after it asks for
    // the third section, though the step was on the second.
    multipliers.ApplyStep(*section);
    EXPECT_TRUE(multipliers.IsStepped());
    EXPECT_EQ(sectionAt(at(8.4375f)), 0) << "used up";
    machine.Enter<PlayingState>();
    EXPECT_EQ(sectionAt(at(5)), 0) << "still the same run";
    // Waiting to play opens the strip again, while entering the playing state above did not.
    machine.Enter<WaitingToPlayState>();
    EXPECT_EQ(sectionAt(at(5)), 3) << "a new run";
}

TEST_F(PickupsTest, AWalkOntoAStripIsPaidItsSectionsMultipleOnceWhereverTheStiltsCrossBetweenSections) {
    MakePicker();
    SetParts(3, 3);
    // With no spacing, sections of different multipliers touch each other, so a stilt that crosses
    // a border can meet two of them. That must not pay twice.
    Spawn(R"({"template": "level/StepsMultipliers", "position": [1, 0.5, 0], "with": {"length": 16},
        "components": {"StepMultipliers.Generator": {"_spacing": 0, "_sectionsData": [
            {"Multiplier": 2}, {"Multiplier": 3}, {"Multiplier": 2}, {"Multiplier": 3}, {"Multiplier": 2}]}}})");
    // Each pass is one whole step: the press lasts 0.6 s, and the next waits until the foot has
    // landed.
    for (int step = 0; step < 4; ++step) {
        Press();
        Wait(0.6f);
        Release();
        WaitForLanding();
    }
    // The strip starts at x 1. Without this check, a character that fell short of it would make
    // the popup counts below meaningless.
    ASSERT_GT(character->GetFurthestTarget().Position().x, 3) << "walked onto the strip";
    std::vector<ePopupMessages> shown;
    for (const Testing::Popups::Popup& popup : popups.Shown) shown.push_back(popup.Id);
    EXPECT_EQ(std::ranges::count(shown, ePopupMessages::EarnedMultiplier), 1);
    // Four popups over the four steps, with the multiplier's message as one of them.
    EXPECT_EQ(shown.size(), 4u);
}

}  // namespace
}  // namespace CodeBase
