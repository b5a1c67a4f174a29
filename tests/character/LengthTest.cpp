/*
 * Checks that the number of stilt parts follows the bought length, the bonus and the sprint
 * length, and that the label shows the result. Tests assign to the reactive values in the progress
 * data, and the character's components respond within the assignment, so the counts are read
 * without stepping a frame.
 */
#include "character/CharacterFixture.h"
#include "character/length/PlayerLengthUpdater.h"
#include "character/length/PlayerLevelTextUpdater.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "core/states/GameStates.h"
#include "engine/canvas/WorldText.h"

namespace CodeBase::Testing {
namespace {

/// The length upgrade gives 3, 4, 5, then one more part per level; the bonus adds 3.
class LengthTest : public CharacterTest {
protected:
    LengthTest() { Ground(-5, 30); }

    void MakePlayer() {
        // One part is less than any length the upgrade gives, so a count of one proves that
        // nothing has set it yet.
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 1,
                      R"("PlayerLengthUpdater": {}, "CharacterPlusLengthResponse": {})");
    }
    std::pair<int, int> Parts() const {
        return {character->StiltsInfo().StiltL()->PartsCount(), character->StiltsInfo().StiltR()->PartsCount()};
    }
    ReactiveInt& LengthLevel() { return progress.PlayerProgress().Upgrades.LengthLevel; }
    ReactiveBool& Bonus() { return runtimeProgress.PlayerProgress().IsRVPlusLengthActive; }
};

TEST_F(LengthTest, TheStiltsTakeTheBoughtLengthAndTheBonusOnTop) {
    MakePlayer();
    EXPECT_EQ(Parts(), std::pair(1, 1)) << "nothing sets the length until the stilts are put on";
    LengthLevel().SetValue(2);
    EXPECT_EQ(Parts(), std::pair(4, 4));

    // Makes the stilts uneven, 4 and 6. The bonus then gives 7 and 9, which shows that it adds to
    // each stilt and does not level them.
    character->StiltsPartsAddRemove().AddStiltPartsR(2);
    Bonus().SetValue(true);
    EXPECT_EQ(Parts(), std::pair(7, 9));
    ASSERT_EQ(feedback.Played.size(), 1u + 6u) << "the length-up and a glow for each new part";
    EXPECT_EQ(feedback.Played[0].Id, eEffects::StiltsLengthUp);
    const Vec3 middle = (character->TargetL().Position() + character->TargetR().Position()) / 2.0f;
    EXPECT_NEAR(glm::distance(feedback.Played[0].At, middle), 0, 1e-4f);
    const std::vector<Ref<StiltPart>>& left = character->StiltsInfo().StiltL()->Parts();
    EXPECT_EQ(feedback.Played[1].Id, eEffects::PlusRVPartGlow);
    // Seven parts make index 6 the lowest. The left stilt's glows run 6, 5, 4, so the fourth
    // effect played belongs to index 4.
    EXPECT_EQ(feedback.Played[1].At, left[6]->Self().Position()) << "the lowest part first";
    EXPECT_EQ(feedback.Played[3].At, left[4]->Self().Position());

    Bonus().SetValue(true);
    EXPECT_EQ(Parts(), std::pair(10, 12)) << "every assignment of true adds again";
    Bonus().SetValue(false);
    EXPECT_EQ(Parts(), std::pair(10, 12)) << "the parts stay when the bonus ends";

    Bonus().SetValue(true);
    // The bonus just raised the stilts to 13 and 15. Level 5 gives 7 parts, and with the bonus of
    // 3 both are set to 10.
    LengthLevel().SetValue(5);
    EXPECT_EQ(Parts(), std::pair(10, 10)) << "a level-up evens the stilts at the new length plus the bonus";
}

TEST_F(LengthTest, ASprintRunUsesTheSprintLengthAndAReturnToLifeRestoresTheLength) {
    // Entered before the character is made, so the character finds the sprint state already in
    // force.
    machine.Enter<SprintModeWaitingToPlayState>();
    MakePlayer();
    progress.PlayerProgress().Upgrades.SprintModeLengthLevel.SetValue(3);
    EXPECT_EQ(Parts(), std::pair(5, 5));
    // Level 4 would give 6 parts if the ordinary upgrade were heeded in a sprint.
    LengthLevel().SetValue(4);
    EXPECT_EQ(Parts(), std::pair(5, 5)) << "not the ordinary length's";

    // Takes parts away first, so that five on each side can only come from the return to life.
    character->StiltsPartsAddRemove().DropParts(4, 0);
    character->DropDead(true);
    character->Resurrect();
    EXPECT_EQ(Parts(), std::pair(5, 5));
}

TEST_F(LengthTest, TheLabelShowsTheLongerStiltsLevelAndFollowsItsTarget) {
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 5);
    character->StiltsPartsAddRemove().AddStiltPartsR(3);
    Object& label = Spawn(R"({"components": {"WorldText": {"Text": "LVL {0}"},
        "PlayerLevelTextUpdater": {"_followTarget": "..", "_followOffset": [0, 2, 0]}}})",
                          {.Parent = &character->Self()});
    character->Self().SetPosition({1, 0, 0});
    Step();
    // The right stilt has 5 + 3 = 8 parts and the left 5; the level shown is the larger count plus
    // one.
    EXPECT_EQ(label.Get<Engine::WorldText>().Text(), "LVL 9");
    EXPECT_EQ(label.Position(), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace CodeBase::Testing
