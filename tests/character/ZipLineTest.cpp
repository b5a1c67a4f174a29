/*
 * Lets a character ride a cable across a gap, with the scene, the stepping and the sliding working
 * together. The fixture places the feet just before the cable and records each finished step with
 * its side and success. Tests either step under the cable by pressing and releasing, or raise the
 * detector's zip line event by hand where a precise moment or side is needed.
 */
#include "character/CharacterFixture.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/hazards/CharacterZipLineMover.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"

namespace CodeBase {
namespace {

/// A real zip line from a bank over a wide gap to the far bank, and a real character just before its cable.
class ZipLineTest : public Testing::CharacterTest {
protected:
    ZipLineTest() {
        // The near bank ends at 6 and the far one begins at 18. The cable runs from 3 to 19 and so
        // overlaps both, while the failing ground at -3 lies under the gap between them.
        Ground(-5, 6);
        Ground(6, 40, -3, "GroundFail");
        Ground(18, 40);
        line = Spawn(R"({"template": "hazards/ZipLine",
            "with": {"from": 3, "to": 19, "high": 2.2, "low": 1.2, "fromTop": 0.5, "toTop": 0.5}})")
                   .FindObject("Line");
        MakeCharacter({1.2f, 0.5f, 0}, {1.8f, 0.5f, 0}, 2,
                      R"("CharacterCollisionsDetector": {}, "CharacterZipLineMover": {})");
        mover = &character->Self().Get<CharacterZipLineMover>();
        character->TargetsMover().OnFinished.Add(character, [this](eSide side, Vec3, bool success, Engine::Collider*) {
            Finished.push_back({side, success});
        });
    }

    void TakeStep(float hold = 0.3f) {
        Press();
        Wait(hold);
        Release();
        WaitForLanding();
    }
    bool IsSliding(eSide side) const { return mover->IsMovingOnZipline(side); }
    int Parts(eSide side) const { return character->StiltsInfo().GetStilt(side)->PartsCount(); }
    float X(eSide side) const { return character->GetTarget(side).Position().x; }

    Object* line = nullptr;
    CharacterZipLineMover* mover = nullptr;
    std::vector<std::pair<eSide, bool>> Finished;
};

TEST_F(ZipLineTest, AFootSetDownUnderTheCableRidesToTheFarEndAndTakesTheOtherAlongWithAsManyParts) {
    // Makes the lengths unequal at the start; otherwise the later check for equal parts would pass
    // without the ride doing anything.
    character->StiltsPartsAddRemove().AddStiltPartsR(1);
    TakeStep();
    ASSERT_EQ(Finished.size(), 1u);
    EXPECT_TRUE(Finished[0].second);
    bool bothSlid = false;
    for (int frame = 0; frame < 6 * framesPerSecond; ++frame) {
        Step();
        // Remembered across frames, because the feet need not begin or end their rides together.
        bothSlid = bothSlid || (IsSliding(eSide::Left) && IsSliding(eSide::Right));
        // The first frames are exempt, so that a moment with neither foot sliding at the start is
        // not taken for the end. Six seconds is the upper limit.
        if (!IsSliding(eSide::Left) && !IsSliding(eSide::Right) && frame > 10) break;
    }
    EXPECT_TRUE(bothSlid) << "the other foot came along";
    EXPECT_EQ(Parts(eSide::Left), Parts(eSide::Right));
    EXPECT_GT(std::min(X(eSide::Left), X(eSide::Right)), 18) << "both rode over the gap";
    EXPECT_FALSE(character->IsDead());
    EXPECT_GE(std::ranges::count(sounds.Played, eSounds::Slide), 1);
    EXPECT_GE(std::ranges::count(feedback.Vibrations, eVibrations::ZiplineSliding), 10) << "a buzz every 0.1 s";
    EXPECT_GE(std::ranges::count(feedback.Played, eEffects::ZiplineSparks, &Testing::Feedback::Effect::Id), 2);
    EXPECT_TRUE(mover->IsAnyTargetFinishedLatestZipline());

    // The feet are past 18 and the cable reaches 19, so this step may begin within its range and
    // must not start another ride.
    TakeStep();
    EXPECT_FALSE(character->IsDead()) << "on to the far bank";
    EXPECT_FALSE(IsSliding(eSide::Left) || IsSliding(eSide::Right)) << "a finished ride does not start again";
}

TEST_F(ZipLineTest, AStepFromASlidingFootEndsTheSteppingFootsRideAndSwingsAtTwiceTheSpeed) {
    TakeStep();
    // Leaves time for the other foot to be brought onto the cable as well.
    Wait(0.2f);
    ASSERT_TRUE(IsSliding(eSide::Left) && IsSliding(eSide::Right));
    Press();
    Step();
    const eSide stepping = character->TargetsMover().CurrentMovingTarget();
    ASSERT_NE(stepping, eSide::None);
    EXPECT_FALSE(IsSliding(stepping));
    EXPECT_TRUE(IsSliding(eSideExtensions::Invert(stepping))) << "the support foot rides on";
    const float before = X(stepping);
    Step(3);
    // With a speed of 7 at 60 frames a second this is 0.7. The tolerance is a quarter, so a swing
    // at the plain speed, half as far, fails.
    const float expected = 2 * character->SmartMover().GetCurrentSpeed() * 3 * Time().Delta();
    EXPECT_NEAR(X(stepping) - before, expected, 0.25f * expected);
}

TEST_F(ZipLineTest, OnlyAFootRidesAndItsRideNeverEndsTheOtherFootsLanding) {
    CharacterCollisionsDetector& detector = *character->CollisionsDetector();
    detector.OnZipLineStay(eSide::None, *line);
    Step();
    EXPECT_FALSE(IsSliding(eSide::None) || IsSliding(eSide::Left) || IsSliding(eSide::Right))
        << "the chest or the head in the trigger starts nothing";
    EXPECT_TRUE(sounds.Played.empty());

    // A short press, so that one frame after the release the foot is still on its way down.
    Press();
    Wait(0.1f);
    Release();
    Step();
    const eSide landing = character->TargetsMover().CurrentMovingTarget();
    ASSERT_EQ(character->TargetsMover().CurrentState(), eTargetsMovementState::FinalizingMovement);
    detector.OnZipLineStay(eSideExtensions::Invert(landing), *line);
    ASSERT_TRUE(IsSliding(eSideExtensions::Invert(landing)));
    // No frame has passed since the event, so the landing must have ended within the call that
    // started the ride.
    ASSERT_FALSE(Finished.empty());
    EXPECT_EQ(Finished[0].first, landing) << "only the landing foot's own landing ends, as it is brought along";
}

}  // namespace
}  // namespace CodeBase
