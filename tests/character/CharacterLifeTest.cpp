/*
 * Drives a whole character through death, revival and steps over uneven or moving ground, and
 * checks its feet, events and stilt lengths. A typical test lays the ground, makes a character
 * with the left foot behind, holds the button for some frames, releases it and waits for the
 * landing. The length of the hold decides how far the left foot travels and so which ground it
 * meets. Results are read from the core movement's foot positions and from the part counts of both
 * stilts.
 */
#include "character/CharacterFixture.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "engine/physics/Colliders.h"

namespace CodeBase::Testing {
namespace {

class CharacterLifeTest : public CharacterTest {
protected:
    Vec3 Foot(eSide side) const { return character->CoreMovement().GetTargetPosition(side); }
    // True only while both colliders are triggers, so false means that at least one has turned
    // solid. The child is looked up by the name it has in the fixture's stilt template.
    bool AreStiltsTriggers() const {
        const auto trigger = [](Stilt* stilt) {
            return stilt->Self().FindObject("Collider")->Get<Engine::BoxCollider>().IsTrigger();
        };
        return trigger(character->StiltsInfo().StiltL()) && trigger(character->StiltsInfo().StiltR());
    }

    // Identifies these tests as the subscriber when they listen to the character's events.
    Engine::Tracked owner;
};

TEST_F(CharacterLifeTest, ACharacterDiesOnceStopsItsFeetAndHardensItsStilts) {
    Ground(-5, 30);
    MakeCharacter();
    int deaths = 0;
    character->OnDead.Add(&owner, [&deaths] { ++deaths; });
    EXPECT_TRUE(AreStiltsTriggers());
    character->DropDead(false);
    // The second death comes with the other flag and must still be ignored, hence a single event
    // below.
    character->DropDead(true);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(character->IsDead());
    EXPECT_FALSE(character->SmartMover().IsEnabled());
    EXPECT_FALSE(AreStiltsTriggers());
    const Vec3 left = Foot(eSide::Left);
    // Asked for while dead, this teleport moves nothing during the five frames that follow. It is
    // not lost, though: after Resurrect, one frame puts the left foot one unit further in x, as
    // the last check shows.
    character->Teleport(left + Vec3(1, 0, 0), Foot(eSide::Right));
    Step(5);
    EXPECT_EQ(Foot(eSide::Left), left);

    int revivals = 0;
    character->OnResurrect.Add(&owner, [&revivals] { ++revivals; });
    character->Resurrect();
    EXPECT_EQ(revivals, 1);
    EXPECT_FALSE(character->IsDead());
    EXPECT_TRUE(AreStiltsTriggers());
    Step();
    EXPECT_EQ(Foot(eSide::Left), left + Vec3(1, 0, 0));
}

TEST_F(CharacterLifeTest, TheHubRelaysStepsAndNamesItsFeet) {
    Ground(-5, 30);
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0});
    std::vector<eSide> started;
    std::vector<bool> finished;
    character->OnMovementStarted.Add(&owner, [&started](eSide side) { started.push_back(side); });
    character->OnMovementFinished.Add(&owner, [&finished](eSide, Vec3, bool success) { finished.push_back(success); });
    EXPECT_EQ(&character->GetFurthestTarget(), &character->TargetR());
    // With the feet at x 0 and 0.6 the right one is ahead, and asking for both sides yields that
    // one foot. Once the left foot has stepped past it, the furthest target changes to the left.
    EXPECT_EQ(&character->GetTarget(eSide::Both), &character->TargetR());
    EXPECT_EQ(&character->GetTarget(eSide::Left), &character->TargetL());
    Press();
    Step(10);
    Release();
    WaitForLanding();
    EXPECT_EQ(started, std::vector<eSide>{eSide::Left});
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(&character->GetFurthestTarget(), &character->TargetL());
}

TEST_F(CharacterLifeTest, ALandingTooLowForTheOtherStiltCostsThatStiltParts) {
    Ground(-5, 1.5f);
    // The ground falls from 0.5 to -1.5 at x 1.5, a drop of two one-unit parts. The left foot
    // lands below while the right stays on the ledge, so the body can come down far enough only if
    // the right stilt gets shorter.
    Ground(1.5f, 30, -1.5f);
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 3);
    Stilt& right = *character->StiltsInfo().StiltR();
    Press();
    Step(15);
    Release();
    WaitForLanding();
    EXPECT_FALSE(character->IsDead());
    EXPECT_EQ(character->TargetsMover().CurrentState(), eTargetsMovementState::Idle);
    EXPECT_NEAR(Foot(eSide::Left).y, -1.5f, 0.06f) << "the foot reached the low ground";
    EXPECT_LT(right.PartsCount(), 3) << "the support stilt was shortened so that it could";
    EXPECT_EQ(character->StiltsInfo().StiltL()->PartsCount(), 3);
}

TEST_F(CharacterLifeTest, ALandingFootRidesTheMovingGroundItTouches) {
    Ground(-5, 1.5f);
    // The platform's top is level with the fixed ground at 0.5, so the step itself is an ordinary
    // one and only the layer differs.
    Engine::Object& platform = Ground(1.5f, 6, 0.5f, "GroundMoving");
    Ground(-5, 30, -3, "GroundFail");
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0});
    bool success = false;
    Engine::Collider* landedOn = nullptr;
    // Subscribes to the mover and not to the character's own event, because this one also passes
    // the collider that was landed on.
    character->TargetsMover().OnFinished.Add(&owner, [&](eSide, Vec3, bool isSuccess, Engine::Collider* collider) {
        success = isSuccess;
        landedOn = collider;
    });
    Press();
    Step(15);
    Release();
    WaitForLanding();
    ASSERT_TRUE(success);
    EXPECT_EQ(landedOn, platform.Find<Engine::Collider>());
    const Vec3 landed = Foot(eSide::Left);
    platform.SetPosition(platform.Position() + Vec3(0.3f, 0.2f, 0));
    Step(2);
    EXPECT_NEAR(glm::distance(Foot(eSide::Left), landed + Vec3(0.3f, 0.2f, 0)), 0, 1e-3f);
    // The next step is measured from where the platform took the foot.
    Press();
    // No frame runs between the press and this comparison, so both sides are computed from the
    // same foot positions.
    EXPECT_EQ(character->TargetsMover().GetNextMovePointConsideringSticking(),
              character->TargetsMover().GetNextMovePoint(Foot(eSide::Left)));
}

TEST_F(CharacterLifeTest, AStandingFootThatAPlatformLiftsCostsItsOwnStiltParts) {
    Ground(-5, 1.5f);
    Engine::Object& platform = Ground(1.5f, 6, 0.5f, "GroundMoving");
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 3);
    Press();
    Step(30);
    Release();
    WaitForLanding();
    ASSERT_EQ(character->TargetsMover().CurrentState(), eTargetsMovementState::Idle);
    ASSERT_GT(Foot(eSide::Left).x, 2) << "on the platform";
    // Up by two parts' worth, faster than the body can follow on full stilts.
    for (int i = 0; i < 40; ++i) {
        // Forty frames at 0.05 lift the top by 2, from 0.5 to 2.5, which is the height expected of
        // the left foot at the end.
        platform.SetPosition(platform.Position() + Vec3(0, 0.05f, 0));
        Step();
    }
    // Gives the body time to settle after the platform has stopped, before the parts are counted.
    Step(30);
    EXPECT_FALSE(character->IsDead());
    EXPECT_LT(character->StiltsInfo().StiltL()->PartsCount(), 3) << "the lifted stilt gave way";
    EXPECT_EQ(character->StiltsInfo().StiltR()->PartsCount(), 3);
    EXPECT_NEAR(Foot(eSide::Left).y, 2.5f, 1e-3f) << "and its foot still rides the platform";
}

}  // namespace
}  // namespace CodeBase::Testing
