/*
 * Tests how the camera widens its framing while the character's feet are over a big gap. Contacts
 * arrive at the stilts' detectors, either from a real stride or raised by `Enter` and `Exit`, and
 * the result is read from the fourth member of the rig's target group. That member should point at
 * the hook of the gap entered last and carry weight 1 until no foot is over a gap. The weight is
 * blended over time, so it is read through `Extra`, which waits first.
 */
#include <fmt/format.h>

#include "character/CharacterFixture.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "engine/camera/TargetGroup.h"
#include "engine/physics/Collider.h"
#include "world/camera/CameraRigSetup.h"
#include "world/hazards/BigGapFacade.h"

namespace CodeBase {
namespace {

/// A real character framed by the level's camera rig, and two big gaps of the real template.
class BigGapTest : public Testing::CharacterTest {
protected:
    // The character has to come before the rig, because `Setup` takes its three targets. The first
    // gap starts at x 1.4, within a stride of the right foot at x 0.6, and the second starts 2
    // beyond the end of the first, so they never overlap.
    BigGapTest() {
        Ground(-5, 30);
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 3,
                      R"("CharacterCollisionsDetector": {}, "CharacterBigGapCameraUpdater": {})");
        Object& level = Spawn(R"({"children": [
            {"name": "Main", "tag": "MainCamera", "components": {"Camera": {}, "CameraBrain": {}}},
            {"name": "Rig", "template": "level/CMSetup"}]})");
        rig = &level.FindObject("Rig")->Get<CameraRigSetup>();
        rig->Setup(character->TargetL(), character->TargetR(), character->TargetBody());
        registry.RegisterCameraRigSetup(rig);
        first = &Gap(1.4f, 10);
        second = &Gap(12, 20);
    }

    BigGapFacade& Gap(float from, float to) {
        // The doubled braces come out as single ones in the JSON; the lone pairs take `from` and
        // `to`.
        return Spawn(fmt::format(R"({{"template": "hazards/BigGap", "with": {{"from": {}, "to": {}, "top": 0.5}}}})",
                                 from, to))
            .Get<BigGapFacade>();
    }
    // Here the stilt's detector is the one that reports and the gap's box is what it touched.
    void Enter(eSide side, BigGapFacade& gap) {
        CollisionDetector& relay = *character->StiltsInfo().GetStilt(side)->CollisionDetector();
        relay.OnTriggerEnterEvent(*gap.BoxCollider1(), relay);
    }
    void Exit(eSide side, BigGapFacade& gap) {
        CollisionDetector& relay = *character->StiltsInfo().GetStilt(side)->CollisionDetector();
        relay.OnTriggerExitEvent(*gap.BoxCollider1(), relay);
    }
    /// The rig's extra slot after the blend has run its course.
    const Engine::TargetGroup::Member& Extra() {
        // Every call moves the world on by 1.2 seconds, so two checks in a row look at two
        // different moments.
        Wait(1.2f);
        return rig->TargetGroup().Members.at(3);
    }

    CameraRigSetup* rig = nullptr;
    BigGapFacade* first = nullptr;
    BigGapFacade* second = nullptr;
};

TEST_F(BigGapTest, AStrideOutOverAGapWidensTheFraming) {
    // Nothing is raised by hand in this test: the contact has to come from the foot swinging out
    // over the gap.
    Press();
    Wait(0.35f);
    Release();
    WaitForLanding();
    EXPECT_EQ(Extra().Object.Get(), first->Hook());
    EXPECT_FLOAT_EQ(Extra().Weight, 1);
}

TEST_F(BigGapTest, BothFeetInOneGapFrameItsHookUntilTheLastFootLeaves) {
    Enter(eSide::Left, *first);
    Enter(eSide::Right, *first);
    EXPECT_EQ(Extra().Object.Get(), first->Hook());
    EXPECT_FLOAT_EQ(Extra().Weight, 1);
    Exit(eSide::Left, *first);
    EXPECT_FLOAT_EQ(Extra().Weight, 1) << "the right foot is still over the gap";
    Exit(eSide::Right, *first);
    EXPECT_FLOAT_EQ(Extra().Weight, 0);
}

TEST_F(BigGapTest, ASecondGapTakesOverTheFramingUntilNoGapIsHeld) {
    Enter(eSide::Left, *first);
    Enter(eSide::Right, *second);
    EXPECT_EQ(Extra().Object.Get(), second->Hook());
    // The left foot still holds the first gap, but the framing does not go back to that gap's
    // hook. Just the last exit changes anything, by fading the weight to 0.
    Exit(eSide::Right, *second);
    EXPECT_EQ(Extra().Object.Get(), second->Hook()) << "leaving one gap while holding another changes nothing";
    EXPECT_FLOAT_EQ(Extra().Weight, 1);
    Exit(eSide::Left, *first);
    EXPECT_FLOAT_EQ(Extra().Weight, 0);
}

}  // namespace
}  // namespace CodeBase
