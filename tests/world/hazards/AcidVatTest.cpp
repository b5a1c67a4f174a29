/*
 * Exercises the acid vat in two ways. The first fixture hands colliders straight to the vat's
 * detector, which makes the order of entries and exits exact, and checks the boiling effect, the
 * splash and the drag put on loose bodies. The second stands a character with one foot in a vat
 * and lets the simulation run, so the contact and the sinking come from the real components.
 * Effects are counted from the recorded feedback in both.
 */
#include "character/CharacterFixture.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace CodeBase {
namespace {

/// The real acid vat template beside a real character, its detector fed by hand.
class AcidVatTest : public Testing::CharacterTest {
protected:
    // The vat covers x 4 to 10, and the loose bodies of the tests are placed within that range.
    AcidVatTest() {
        Ground(-5, 30);
        MakeCharacter();
        vat = &Spawn(R"({"template": "hazards/Acid", "with": {"from": 4, "to": 10, "top": 0.5}})");
        detector = &vat->GetInChildren<CollisionDetector>();
    }

    /// A loose body at `at`, falling into the vat.
    Object& Loose(Vec3 at, float drag = 0.5f) {
        Object& loose = Spawn(R"({"layer": "Debris", "components": {"BoxCollider": {"Size": [0.2, 0.2, 0.2]},
                                 "Rigidbody": {}}})");
        loose.SetPosition(at);
        loose.Get<Engine::Rigidbody>().SetDrag(drag);
        return loose;
    }
    // Raises the event as the detector would on a contact, without waiting for a physics step.
    void Enter(Object& what) { detector->OnTriggerEnterEvent(what.Get<Engine::Collider>(), *detector); }
    void Exit(Object& what) { detector->OnTriggerExitEvent(what.Get<Engine::Collider>(), *detector); }
    std::size_t Played(eEffects id) const {
        return std::ranges::count(feedback.Played, id, &Testing::Feedback::Effect::Id);
    }

    Object* vat = nullptr;
    CollisionDetector* detector = nullptr;
};

TEST_F(AcidVatTest, LooseThingsBoilOnceForAClusterAndAStiltSplashesWithoutMovingTheBoil) {
    Enter(Loose({5, 2, 0}));
    // The bodies are 0.5 apart, which is too close for a second boil. The one at x 8.5 further
    // down is 3.5 from the boil at x 5, so it starts a new one.
    Enter(Loose({5.5f, 2, 0}));
    EXPECT_EQ(Played(eEffects::AcidBoiling), 1u) << "the second is within the spacing of the first";

    CollisionDetector& relay = *character->StiltsInfo().GetStilt(eSide::Left)->CollisionDetector();
    detector->OnTriggerEnterEvent(relay.Self().Get<Engine::Collider>(), *detector);
    EXPECT_EQ(Played(eEffects::AcidEnter), 1u);
    // This is 0.2 from the boil at x 5. Had the stilt's splash overwritten that remembered place,
    // the distance would be measured from the stilt instead and a second boil could start.
    Enter(Loose({5.2f, 2, 0}));
    EXPECT_EQ(Played(eEffects::AcidBoiling), 1u) << "the stilt left the last boil where it was";
    Enter(Loose({8.5f, 2, 0}));
    EXPECT_EQ(Played(eEffects::AcidBoiling), 2u);
}

TEST_F(AcidVatTest, ABodyInsideIsHeldBackAndGetsItsOwnDragBackOnLeaving) {
    Object& part = Loose({6, 2, 0}, 0.5f);
    auto& body = part.Get<Engine::Rigidbody>();
    Enter(part);
    EXPECT_FLOAT_EQ(body.Drag(), 12);
    // A repeated entry must not record the drag again: it would store 12 as the body's own value,
    // and leaving would then restore 12 instead of 0.5.
    Enter(part);
    Exit(part);
    EXPECT_FLOAT_EQ(body.Drag(), 0.5f) << "the drag before the first entry was recorded once";
    // An exit with nothing recorded for the body must leave its drag alone.
    Exit(part);
    EXPECT_FLOAT_EQ(body.Drag(), 0.5f);
}

/// A character whose left foot is set down on the floor of a real vat.
class AcidStandTest : public Testing::CharacterTest {
protected:
    // The ground ends at x -1, where the vat begins. The left foot, at x 0.2 and y -0.3, is below
    // the vat's top of 0.5, while the right one stays on the ground at x -2.2.
    AcidStandTest() {
        Ground(-5, -1);
        Spawn(R"({"template": "hazards/Acid", "with": {"from": -1, "to": 3, "top": 0.5}})");
        MakeCharacter({0.2f, -0.3f, 0}, {-2.2f, 0.5f, 0}, 3,
                      R"("CharacterCollisionsDetector": {}, "CharacterAcidDetector": {})");
    }
};

TEST_F(AcidStandTest, TheFootInTheVatSplashesAndSinksThroughItsFloor) {
    Step();
    // Read after one step, so that the sinking is measured from a character already running in the
    // world.
    const float start = character->CoreMovement().GetTargetPosition(eSide::Left).y;
    Wait(2);
    // Two seconds at about 0.19 would sink the foot 0.38, and somewhat less because it slows. The
    // limit of 0.3 leaves room for that.
    EXPECT_GE(std::ranges::count(feedback.Played, eEffects::AcidEnter, &Testing::Feedback::Effect::Id), 1);
    // About 0.19 a second, slowing as it nears 2 below where it entered.
    EXPECT_LT(character->CoreMovement().GetTargetPosition(eSide::Left).y, start - 0.3f);
}

}  // namespace
}  // namespace CodeBase
