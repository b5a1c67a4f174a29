/*
 * Checks how the character's detector turns raw trigger contacts into events for pickups, strips,
 * stairs and hazards, and how the stairs highlighter builds on them. Small components implement
 * the pickup, strip and stair interfaces and record what the tests need. Tagged spawns a collider
 * with a tag, and Enter and Exit raise the event of one stilt's relay, so the relay used decides
 * the side. The detector remembers the current strip, the stairs already met and the furthest of
 * them, so the order of contacts within a test is part of what it checks.
 */
#include <fmt/format.h>
#include "character/CharacterFixture.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/reactions/EndSequenceStairsHighlighter.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "core/states/GameStates.h"
#include "engine/physics/Collider.h"

namespace CodeBase::Testing {
namespace {

// The sign comes from the JSON through Describe and is positive when the field is left out. The
// value and IsPositive follow the same field, so they can't contradict each other.
class TestPickup final : public Component, public IPickupNumber {
public:
    static void Describe(Fields<TestPickup>& fields) { fields("_isPositive", &TestPickup::_isPositive); }
    ePickupNumbersOperations Operation() const override { return ePickupNumbersOperations::Add; }
    float GetValueBasedOnStiltsLength(bool) const override { return _isPositive ? 1 : -1; }
    bool IsPositive() const override { return _isPositive; }
    Color GetColor() const override { return Color::White(); }
    Object& PickupObject() const override { return Self(); }
    void Destroy() override { Self().Destroy(); }

private:
    bool _isPositive = true;
};

// Offers no section and applies no step: only the identity of the strip matters to the test, which
// compares its address.
class TestStrip final : public Component, public IStepsMultipliers {
public:
    bool TryGetSection(Vec3, IStepsMultiplierSection*&) override { return false; }
    void ApplyStep(IStepsMultiplierSection&) override {}
};

// Counts its blinks. The bounds are left empty because these tests tell stairs apart by position
// alone.
class TestStair final : public Component, public IEndSequenceStair {
public:
    Object& StairObject() const override { return Self(); }
    Engine::Bounds WorldBounds() const override { return {}; }
    void Blink() override { ++Blinks; }
    void Highlight() override {}

    int Blinks = 0;
};

class CharacterCollisionsTest : public CharacterTest {
protected:
    CharacterCollisionsTest() {
        // The types must be known before Tagged spawns objects whose JSON names them.
        world.Types().Add<TestPickup>();
        world.Types().Add<TestStrip>();
        world.Types().Add<TestStair>();
        Ground(-5, 30);
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 1, R"("CharacterCollisionsDetector": {})");
        // Belongs to the character made just above, so it can only be fetched after that.
        detector = character->CollisionsDetector();
        detector->OnTriggerEnterEvent.Add(&owner, [this](eSide side, Engine::Collider& other, CollisionDetector&) {
            // The ground's own contacts are left out.
            if (!other.Self().Tag().empty()) entered.push_back(side);
        });
    }

    /// Far from the character, so that only the contacts a test makes up are heard.
    Engine::Collider& Tagged(std::string_view tag, std::string_view components = {}, float x = 0) {
        // The comma is added only when there are other components. With none, a leading comma in
        // front of BoxCollider would make the JSON invalid.
        return Spawn(fmt::format(R"({{"tag": "{}", "position": [{}, 0, 20],
            "components": {{ {}{} "BoxCollider": {{"IsTrigger": true}} }}}})",
                                 tag, x, components, components.empty() ? "" : ","))
            .Get<Engine::Collider>();
    }
    CollisionDetector& Relay(eSide side) const { return *character->StiltsInfo().GetStilt(side)->CollisionDetector(); }
    // Passes the relay both as the one that reports and as the argument, in the form the
    // detector's handlers expect.
    void Enter(eSide side, Engine::Collider& other) { Relay(side).OnTriggerEnterEvent(other, Relay(side)); }
    void Exit(eSide side, Engine::Collider& other) { Relay(side).OnTriggerExitEvent(other, Relay(side)); }

    CharacterCollisionsDetector* detector = nullptr;
    std::vector<eSide> entered;
    Engine::Tracked owner;
};

TEST_F(CharacterCollisionsTest, ANegativePickupIsIgnoredOnlyMidSwingAndEveryContactIsReportedWithItsSide) {
    int picked = 0;
    detector->OnCollidedWithStiltPickup.Add(&owner, [&picked](IPickupNumber&) { ++picked; });
    Engine::Collider& negative = Tagged("StiltPickup", R"("TestPickup": {"_isPositive": false})");
    Engine::Collider& positive = Tagged("StiltPickup", R"("TestPickup": {})");
    Engine::Collider& bare = Tagged("StiltPickup");

    // The same pickup is entered twice, standing and then mid-swing, so the only difference
    // between the two results is the step.
    Enter(eSide::Left, negative);
    EXPECT_EQ(picked, 1) << "standing";
    Press();
    Step(3);
    // Makes sure the swing has begun; otherwise the next contact would repeat the standing case.
    ASSERT_EQ(character->TargetsMover().CurrentState(), eTargetsMovementState::Moving);
    Enter(eSide::Left, negative);
    EXPECT_EQ(picked, 1) << "mid-swing";
    Enter(eSide::Right, positive);
    EXPECT_EQ(picked, 2);
    // The tag alone isn't enough: without a pickup component the contact is passed on as a plain
    // entry but nothing is picked up.
    Enter(eSide::Right, bare);
    EXPECT_EQ(picked, 2) << "no pickup on it";
    // Four contacts and four entries, including the ignored negative pickup and the bare object,
    // so the general event isn't filtered by what the contact leads to.
    EXPECT_EQ(entered, (std::vector<eSide>{eSide::Left, eSide::Left, eSide::Right, eSide::Right}));
}

TEST_F(CharacterCollisionsTest, LeavingAStripForgetsItEvenWhileTheOtherFootIsInside) {
    Object& strip = Spawn(R"({"components": {"TestStrip": {}}})");
    Engine::Collider& section = Tagged("StepMultiplier");
    // The contact is with the section, while the strip component sits on its parent, so the
    // detector has to look upwards from the collider.
    section.Self().SetParent(&strip);
    Enter(eSide::Left, section);
    Enter(eSide::Right, section);
    EXPECT_EQ(detector->DetectedStepsMultiplier(), &strip.Get<TestStrip>());
    // The right foot never left, yet one exit is enough to forget the strip. It takes a new entry
    // to find it again.
    Exit(eSide::Left, section);
    EXPECT_EQ(detector->DetectedStepsMultiplier(), nullptr);
    Enter(eSide::Left, section);
    EXPECT_EQ(detector->DetectedStepsMultiplier(), &strip.Get<TestStrip>());
}

TEST_F(CharacterCollisionsTest, EachStairIsRecordedOnceTheFurthestIsKeptAndTheDeadRecordNone) {
    std::vector<float> stairsEntered;
    detector->OnEnterStair.Add(&owner, [&stairsEntered](IEndSequenceStair& stair) {
        stairsEntered.push_back(stair.StairObject().Position().x);
    });
    const auto stair = [this](float x) -> Engine::Collider& {
        return Tagged("EndSequenceStair", R"("TestStair": {})", x);
    };
    Engine::Collider& second = stair(2);
    Engine::Collider& fourth = stair(4);
    Engine::Collider& first = stair(1);
    Engine::Collider& fifth = stair(5);

    // Traced: the left foot records 2, the right foot's touch of 2 is a repeat, 4 becomes the
    // furthest, and 1 is reported but doesn't replace 4.
    Enter(eSide::Left, second);
    Enter(eSide::Right, second);
    Enter(eSide::Right, fourth);
    Enter(eSide::Left, first);
    EXPECT_EQ(stairsEntered, (std::vector<float>{2, 4, 1}));
    EXPECT_EQ(detector->LastDetectedStair()->StairObject().Position().x, 4) << "the lower stair later keeps it";

    character->DropDead(true);
    // This stair is new and further on than 4, so only the death can explain why it is neither
    // reported nor kept.
    Enter(eSide::Right, fifth);
    EXPECT_EQ(stairsEntered.size(), 3u);
    EXPECT_EQ(detector->LastDetectedStair()->StairObject().Position().x, 4);
}

TEST_F(CharacterCollisionsTest, HazardsReportTheSideAndTheNearestPointOfTheHazard) {
    std::vector<std::pair<eSide, Vec3>> lava;
    std::vector<eSide> acidStays;
    std::vector<eSide> exits;
    detector->OnCollidedWithLava.Add(&owner, [&lava](eSide side, Vec3 at) { lava.emplace_back(side, at); });
    detector->OnStayInAcid.Add(&owner, [&acidStays](eSide side) { acidStays.push_back(side); });
    detector->OnExitCollisionWithLava.Add(&owner, [&exits](eSide side) { exits.push_back(side); });
    Engine::Collider& hot = Tagged("Lava", {}, 3);
    Engine::Collider& acid = Tagged("Acid");
    Enter(eSide::Right, hot);
    ASSERT_EQ(lava.size(), 1u);
    EXPECT_EQ(lava[0].first, eSide::Right);
    // The expected point is worked out from the position of the relay that reported, so a point
    // measured from the body or the other stilt would fail.
    EXPECT_EQ(lava[0].second, hot.ClosestPoint(Relay(eSide::Right).Self().Position()));
    // Acid is only stayed in here, without an entry first, so a stay must be reported by itself.
    Relay(eSide::Left).OnTriggerStayEvent(acid, Relay(eSide::Left));
    Exit(eSide::Right, hot);
    EXPECT_EQ(acidStays, std::vector<eSide>{eSide::Left});
    EXPECT_EQ(exits, std::vector<eSide>{eSide::Right});
}

TEST_F(CharacterCollisionsTest, InTheEndSequenceAStairBlinksOnceWhenNoStairFurtherOnWasReachedBefore) {
    // Added by hand, as the fixture's character is made with the detector alone.
    character->Self().Add<EndSequenceStairsHighlighter>();
    const auto stair = [this](float x) -> TestStair& {
        return Tagged("EndSequenceStair", R"("TestStair": {})", x).Self().Get<TestStair>();
    };
    TestStair& early = stair(1);
    TestStair& second = stair(2);
    TestStair& first = stair(1.5f);
    TestStair& third = stair(3);
    // The right foot makes all the contacts, so differences in blinking come from the stairs and
    // their order.
    const auto enter = [this](TestStair& touched) { Enter(eSide::Right, touched.Self().Get<Engine::Collider>()); };

    enter(early);
    EXPECT_EQ(early.Blinks, 0) << "before the end sequence, and not remembered";
    // The early stair was touched before this point. The detector has recorded it, but it doesn't
    // count as reached for the highlighter.
    machine.Enter<EndSequenceGameState>();
    // Traced: 2 blinks, its repeat does nothing, 1.5 stays dark because 2 was reached, 3 blinks as
    // the new furthest, and 1 was already recorded.
    enter(second);
    enter(second);
    enter(first);
    enter(third);
    enter(early);
    EXPECT_EQ(second.Blinks, 1);
    EXPECT_EQ(first.Blinks, 0) << "below a stair already reached";
    EXPECT_EQ(third.Blinks, 1);
    EXPECT_EQ(early.Blinks, 0) << "recorded by the character before, so not reported again";
}

}  // namespace
}  // namespace CodeBase::Testing
