/*
 * Checks that a stilt in lava loses its lowest part after about five seconds of contact, and that
 * the fire on that part ends with the contact. Tests raise the trigger events on a stilt's own
 * relay instead of moving the character into lava. The fixture's feedback records the effects
 * played and can hold their loading back, which lets a test choose when a fire arrives.
 */
#include "character/CharacterFixture.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Colliders.h"

namespace CodeBase::Testing {
namespace {

class LavaTest : public CharacterTest {
protected:
    LavaTest() {
        Ground(-5, 30);
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 3, R"("CharacterCollisionsDetector": {}, "LavaDetector": {})");
        // The box lies with its top at -4.5, far below the feet, so contact begins and ends only
        // when a test says so.
        lava = &Spawn(R"({"tag": "Lava", "position": [0, -5, 0],
            "components": {"BoxCollider": {"IsTrigger": true, "Size": [2, 1, 2]}}})")
                    .Get<Engine::Collider>();
    }

    Stilt& Left() const { return *character->StiltsInfo().GetStilt(eSide::Left); }
    void Enter(eSide side = eSide::Left) {
        CollisionDetector& relay = *character->StiltsInfo().GetStilt(side)->CollisionDetector();
        relay.OnTriggerEnterEvent(*lava, relay);
    }
    void Exit(eSide side = eSide::Left) {
        CollisionDetector& relay = *character->StiltsInfo().GetStilt(side)->CollisionDetector();
        relay.OnTriggerExitEvent(*lava, relay);
    }
    /// Completes the fire's load with a real effect.
    Engine::Ref<Engine::ParticleSystem> LoadFire(std::size_t index = 0) {
        Engine::ParticleSystem& fire = Spawn(R"({"components": {"ParticleSystem": {}}})").Get<Engine::ParticleSystem>();
        feedback.Loading.at(index).Complete(Engine::Ref<Engine::ParticleSystem>(&fire));
        return &fire;
    }

    Engine::Collider* lava = nullptr;
};

TEST_F(LavaTest, StayingForTheDelayDropsExactlyOneLowestPartAndNoMore) {
    StiltPart* lowest = Left().PeekLastPart();
    Enter();
    // The waits of 4.8 and then 0.4 seconds enclose the delay: nothing has dropped at 4.8, and one
    // part is gone by 5.2.
    Wait(4.8f);
    EXPECT_EQ(Left().PartsCount(), 3);
    EXPECT_EQ(feedback.Played.at(0).Id, eEffects::StiltPartFire);
    Wait(0.4f);
    EXPECT_EQ(Left().PartsCount(), 2);
    EXPECT_NE(Left().PeekLastPart(), lowest);
    Wait(6);
    EXPECT_EQ(Left().PartsCount(), 2) << "a further part needs a new contact";
    EXPECT_EQ(character->StiltsInfo().GetStilt(eSide::Right)->PartsCount(), 3);
}

TEST_F(LavaTest, LeavingInTimeKeepsThePartsAndTouchingAgainRestartsTheWait) {
    Enter();
    Wait(3);
    Exit();
    Wait(6);
    EXPECT_EQ(Left().PartsCount(), 3);

    Enter();
    // Two waits of 3 make 6 seconds since the first touch, enough for a drop, but only 3 since the
    // second. The 2.4 below bring that to 5.4, and the part falls.
    Wait(3);
    Enter();
    Wait(3);
    EXPECT_EQ(Left().PartsCount(), 3) << "the second touch restarted the delay";
    Wait(2.4f);
    EXPECT_EQ(Left().PartsCount(), 2);
}

TEST_F(LavaTest, TheChestOrHeadInLavaChangesNothing) {
    auto& detector = character->Self().Get<CharacterCollisionsDetector>();
    // Called on the detector directly, because the side None has no stilt whose relay could raise
    // the event.
    detector.OnCollidedWithLava(eSide::None, {});
    detector.OnExitCollisionWithLava(eSide::None);
    Wait(6);
    EXPECT_EQ(Left().PartsCount(), 3);
    EXPECT_TRUE(feedback.Played.empty());
}

TEST_F(LavaTest, LeavingPutsOutThePartItLitAlsoWhenTheStiltChangedOrTheFireStillLoaded) {
    // Loads stay pending until LoadFire completes them.
    feedback.HoldLoads = true;
    StiltPart* lit = Left().PeekLastPart();
    Enter();
    Engine::Ref<Engine::ParticleSystem> fire = LoadFire();
    Step();
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->Self().Parent(), &lit->Self());
    // The lit part is no longer the lowest when the stilt leaves.
    character->Self().Get<StiltsAddRemove>().AddStiltPartsL(1);
    Step();
    ASSERT_NE(Left().PeekLastPart(), lit);
    Exit();
    Step();
    EXPECT_FALSE(fire) << "the fire of the part lit goes out";

    // Out of the lava before the next part's fire has loaded: it never lights.
    Enter();
    Exit();
    ASSERT_EQ(feedback.Loading.size(), 2u);
    Engine::Ref<Engine::ParticleSystem> late = LoadFire(1);
    Step();
    EXPECT_FALSE(late);
    // Three parts and the one added: neither contact lasted long enough to drop any.
    EXPECT_EQ(Left().PartsCount(), 4);
}

}  // namespace
}  // namespace CodeBase::Testing
