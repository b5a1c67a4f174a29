/*
 * Checks what a break zone does to a swinging stilt: which parts it cuts, what it reports and when
 * it kills. Swing brings the left stilt into the air, the test reads the bounds of its parts as
 * they are in that frame, places a zone against them and reports the contact through Stay. No
 * frame is stepped between measuring and reporting, because the stilt would move on and the zone
 * would no longer fit.
 */
#include <fmt/format.h>
#include "character/CharacterFixture.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/reactions/StiltsCollisionResponse.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "core/states/GameStates.h"
#include "engine/physics/Colliders.h"

namespace CodeBase::Testing {
namespace {

class BreakZonesTest : public CharacterTest {
protected:
    BreakZonesTest() {
        Ground(-5, 30);
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 3,
                      R"("CharacterCollisionsDetector": {}, "StiltsCollisionResponse": {})");
        // Collects reports, not cut parts: a contact that cuts three parts at once adds one entry.
        character->Self().Get<StiltsCollisionResponse>().OnBreak.Add(
            &owner, [this](StiltPart& part) { broken.push_back(&part); });
    }

    Stilt& StiltOf(eSide side) const { return *character->StiltsInfo().GetStilt(side); }
    /// A zone over the box from `from` to `to`.
    Engine::Collider& Zone(Vec3 from, Vec3 to) {
        // The collider is given by center and size, so a box from (0, 0, 0) to (2, 4, 2) becomes a
        // center of (1, 2, 1) and a size of (2, 4, 2).
        const Vec3 size = to - from;
        const Vec3 centre = (from + to) / 2.0f;
        return Spawn(fmt::format(R"({{"tag": "BreakZone", "position": [{}, {}, {}],
            "components": {{"BoxCollider": {{"IsTrigger": true, "Size": [{}, {}, {}]}}}}}})",
                                 centre.x, centre.y, centre.z, size.x, size.y, size.z))
            .Get<Engine::Collider>();
    }
    /// One physics step's report, as a stilt's relay gives it.
    void Stay(eSide side, Engine::Collider& zone) {
        CollisionDetector& relay = *StiltOf(side).CollisionDetector();
        relay.OnTriggerStayEvent(zone, relay);
    }
    void Swing(int frames = 5) {
        Press();
        Step(frames);
        // A failed ASSERT leaves only this method, and the test that called it goes on.
        ASSERT_TRUE(character->TargetsMover().IsMoving(eSide::Left));
    }

    std::vector<StiltPart*> broken;
    Engine::Tracked owner;
};

TEST_F(BreakZonesTest, AZoneCutsTheSwingingStiltsPartsThatItOverlapsTouchingFacesIncluded) {
    Swing();
    Stilt& left = StiltOf(eSide::Left);
    // Parts run from the top down, so of three parts index 2 is the lowest.
    const Engine::Bounds lowest = left.Parts()[2]->Bounds();
    const Engine::Bounds middle = left.Parts()[1]->Bounds();
    // From the middle part's top face down past the tip: the top part only touches it.
    Engine::Collider& zone = Zone(lowest.Min() - Vec3(1, 1, 1), Vec3(lowest.Max().x + 1, middle.Max().y, 1));
    // Remembered before the contact, because afterwards the stilt has no part left to ask for.
    StiltPart* tip = left.PeekLastPart();
    Stay(eSide::Left, zone);
    EXPECT_EQ(broken, std::vector<StiltPart*>{tip});
    EXPECT_EQ(left.PartsCount(), 0) << "all three parts meet the zone";
    EXPECT_FALSE(character->IsDead()) << "the rear stilt swings on empty outside the end sequence";

    Stay(eSide::Right, zone);
    EXPECT_EQ(StiltOf(eSide::Right).PartsCount(), 3) << "a standing stilt is never cut";
}

TEST_F(BreakZonesTest, AZoneBelowThePartsCutsNothingButStillReportsTheBreak) {
    Swing();
    Stilt& left = StiltOf(eSide::Left);
    const Engine::Bounds lowest = left.Parts()[2]->Bounds();
    // The zone's top face lies 0.01 under the lowest part, so unlike a shared face it doesn't
    // count as touching.
    Engine::Collider& zone = Zone(lowest.Min() - Vec3(1, 3, 1), Vec3(lowest.Max().x + 1, lowest.Min().y - 0.01f, 1));
    Stay(eSide::Left, zone);
    EXPECT_EQ(broken.size(), 1u);
    EXPECT_EQ(left.PartsCount(), 3);
}

TEST_F(BreakZonesTest, AnEmptySwingingStiltKillsInFrontAlwaysAndBehindAsConfigured) {
    // An empty stilt behind the other foot kills only in the end sequence, while one in front
    // kills in plain play too.
    struct Case {
        const char* Name;
        bool IsFront;
        bool IsEndSequence;
        bool Dies;
    };
    const Case cases[] = {
        {"rear, in play", false, false, false},
        {"rear, in the end sequence", false, true, true},
        {"front", true, false, true},
    };
    // Twenty units wide around the origin, so it covers the stilt wherever it is in its swing.
    Engine::Collider& zone = Zone({-10, -10, -10}, {10, 10, 10});
    for (const Case& death : cases) {
        SCOPED_TRACE(death.Name);
        character->DestroyCharacter();
        // Lets the frame pass in which the old character goes away, before a new one is made in
        // its place.
        Step();
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 0,
                      R"("CharacterCollisionsDetector": {}, "StiltsCollisionResponse": {})");
        // The case before may have left the machine in the end sequence, so each case sets its
        // state anew.
        machine.Enter<PlayingState>();
        if (death.IsEndSequence) machine.Enter<EndSequenceGameState>();
        Press();
        // The swinging left foot passes the right one on its way.
        for (int i = 0; i < 60 && death.IsFront && character->CoreMovement().GetFurthestTarget() != eSide::Left; ++i) {
            Step();
        }
        Step();
        ASSERT_TRUE(character->TargetsMover().IsMoving(eSide::Left));
        // Confirms the foot is on the side the case asks for, so that a wrong result can't be
        // blamed on timing.
        ASSERT_EQ(character->CoreMovement().GetFurthestTarget() == eSide::Left, death.IsFront);
        Stay(eSide::Left, zone);
        EXPECT_EQ(character->IsDead(), death.Dies);
        // Ends the hold, so that the next case's Press is a new one.
        Release();
    }
}

}  // namespace
}  // namespace CodeBase::Testing
