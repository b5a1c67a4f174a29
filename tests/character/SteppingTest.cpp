/*
 * Drives the stepping of a character through presses and releases and checks where the feet end up
 * and what is reported. A press starts a swing of one foot, a release or a full step turns it into
 * a landing, and the landing ends in OnFinished with its place and success. Listen collects these
 * events for the current character, and the tests vary the ground, the frame rate, the game state
 * and the focus around the same sequence. Positions are read from the core movement's foot
 * targets, not from the stilts, except where the two are compared.
 */
#include <fmt/format.h>

#include "character/CharacterFixture.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "core/states/GameStates.h"
#include "engine/platform/Device.h"

namespace CodeBase::Testing {
namespace {

struct Finished {
    eSide Side;
    Vec3 At;
    bool Success;
    bool HadCollider;
};

class SteppingTest : public CharacterTest {
protected:
    // Subscribes to the current character's mover, so it has to follow MakeCharacter and be called
    // again for each new character.
    void Listen() {
        character->TargetsMover().OnStarted.Add(&owner, [this](eSide side) { started.push_back(side); });
        character->TargetsMover().OnFinished.Add(&owner,
                                                 [this](eSide side, Vec3 at, bool success, Engine::Collider* collider) {
                                                     finished.push_back({side, at, success, collider != nullptr});
                                                 });
        // If finished is still empty when death is raised, OnDead came before OnFinished. This
        // records that order for the failing step.
        character->OnDead.Add(&owner, [this] { deadBeforeFinish = finished.empty(); });
    }

    // The added step gives the removal a frame to finish before the next character is made.
    void Destroy(Object& object) {
        object.Destroy();
        Step();
    }

    Vec3 Foot(eSide side) const { return character->CoreMovement().GetTargetPosition(side); }

    Engine::Tracked owner;
    std::vector<eSide> started;
    std::vector<Finished> finished;
    bool deadBeforeFinish = false;
};

TEST_F(SteppingTest, ACharacterStandsWithItsBodyAboveAndBetweenItsFeet) {
    Ground(-5, 30);
    MakeCharacter();
    Step(30);
    const Vec3 body = character->TargetBody().Position();
    const Vec3 left = Foot(eSide::Left);
    const Vec3 right = Foot(eSide::Right);
    EXPECT_GT(body.x, left.x);
    EXPECT_LT(body.x, right.x);
    // One part each: the body hangs 2.5 to 2.87 units from each foot.
    EXPECT_GT(glm::distance(body, left), 2.4f);
    EXPECT_LT(glm::distance(body, left), 2.88f);
    EXPECT_EQ(left.y, 0.5f);
    // The legs bend so that the stilts' tips stand on the feet.
    for (Stilt* stilt : {character->StiltsInfo().StiltL(), character->StiltsInfo().StiltR()}) {
        const Vec3 tip = stilt->StiltTip().Position();
        const Vec3 foot = stilt == character->StiltsInfo().StiltL() ? left : right;
        EXPECT_LT(glm::distance(tip, foot), 0.02f);
    }
}

TEST_F(SteppingTest, APressSwingsTheRearFootAndTheReleaseSetsItDownOnTheGround) {
    Ground(-5, 30);
    MakeCharacter({0, 0.5f, 0}, {0, 0.5f, 0});
    Listen();
    // The start is reported within the press itself, as started is checked before any step has
    // run.
    Press();
    // Feet level: the left one steps.
    ASSERT_EQ(started, std::vector<eSide>{eSide::Left});
    Wait(0.2f);
    const Vec3 swinging = Foot(eSide::Left);
    EXPECT_GT(swinging.x, 0.5f);
    EXPECT_GT(swinging.y, 0.6f) << "the foot rises along the step angle";
    Release();
    // A release does not put the foot down at once. It only switches the mover to the landing,
    // which takes further steps to arrive.
    EXPECT_EQ(character->TargetsMover().CurrentState(), eTargetsMovementState::FinalizingMovement);
    WaitForLanding();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].Success);
    EXPECT_TRUE(finished[0].HadCollider);
    // The landing stays within 0.2 of where the foot was let go, so a release sets it down nearly
    // below itself and does not complete the full step.
    EXPECT_NEAR(finished[0].At.x, swinging.x, 0.2f);
    // Reported on arrival, within 0.05; the foot then settles on the ground's top.
    EXPECT_NEAR(finished[0].At.y, 0.5f, 0.05f);
    Step(2);
    EXPECT_EQ(Foot(eSide::Left).y, 0.5f);
    EXPECT_EQ(Foot(eSide::Right), Vec3(0, 0.5f, 0)) << "the support foot stays";
    EXPECT_FALSE(character->IsDead());
    // One landed step advances the mission by one and causes one save.
    EXPECT_EQ(progress.PlayerProgress().MissionsProgress.AccessMissionProgress(eMissions::MakeSteps).Value(), 1);
    EXPECT_EQ(progress.Saves, 1);
    // A release with no step under way does nothing.
    Release();
    Step(5);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(SteppingTest, HoldingThePressWalksOnStepAfterStep) {
    Ground(-5, 60);
    MakeCharacter();
    Listen();
    Press();
    Wait(6);
    ASSERT_GE(finished.size(), 3u);
    for (const Finished& step : finished) EXPECT_TRUE(step.Success);
    // The feet take turns, and every held step goes a full step length ahead of the support foot.
    for (std::size_t i = 0; i < started.size(); ++i) EXPECT_EQ(started[i], i % 2 ? eSide::Right : eSide::Left);
    // The step length is laid off at an angle of 20 degrees, so its reach along x is the maximum
    // distance times cos 20, about 0.94 of it.
    const float step = character->MaxStepDistance() * std::cos(glm::radians(20.0f));
    // The first landing is the support foot of the second step, so the distance between the two is
    // the reach of one step.
    EXPECT_NEAR(finished[1].At.x - finished[0].At.x, step, 0.05f);
    // One save per finished step. A swing still under way when the wait ends has not saved yet.
    EXPECT_EQ(progress.Saves, static_cast<int>(finished.size()));
}

TEST_F(SteppingTest, AStepEndsInTheSamePlaceAtEveryFrameRate) {
    Ground(-5, 40);
    std::vector<Vec3> landings;
    for (const int rate : {30, 60, 120}) {
        framesPerSecond = rate;
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0});
        Listen();
        // Held, the swing ends by itself a full step ahead and lands; the next swing is then let go at once.
        Press();
        // Steps frame by frame until the first landing. The limit of ten seconds' worth of frames
        // keeps a step that never ends from hanging the test.
        for (int frame = 0; finished.empty() && frame < 10 * rate; ++frame) Step();
        Release();
        // As many steps as there are frames in a second, so each rate gets the same time to
        // settle.
        Step(rate);
        landings.push_back(Foot(eSide::Left));
        Destroy(character->Self());
        // Must be emptied before the next rate, or the loop above would see the old landing and
        // stop before its first frame.
        finished.clear();
        started.clear();
    }
    EXPECT_LT(glm::distance(landings[0], landings[1]), 1e-4f) << landings[0].x << " " << landings[1].x;
    EXPECT_LT(glm::distance(landings[1], landings[2]), 1e-4f) << landings[1].x << " " << landings[2].x;
}

TEST_F(SteppingTest, AStepIntoAGapFailsKillsTheCharacterAndStillCounts) {
    Ground(-5, 1.5f);
    Ground(-5, 40, -3, "GroundFail");
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0});
    Listen();
    Press();
    // The press is held through the landing on purpose, so that the check on started shows that
    // death ends the walk.
    WaitForLanding(10);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0].Success);
    EXPECT_TRUE(finished[0].HadCollider) << "the failing surface under the gap";
    EXPECT_LT(finished[0].At.y, 0) << "down toward the failing surface, as far as the stilts reach";
    EXPECT_TRUE(character->IsDead());
    EXPECT_TRUE(deadBeforeFinish);
    EXPECT_EQ(started.size(), 1u) << "a dead character takes no further step, held or not";
    EXPECT_EQ(progress.Saves, 1);
    // The dead stay where they fell.
    const Vec3 left = Foot(eSide::Left);
    // Half a second at the usual rate would be enough for a foot to drift, so the exact comparison
    // shows that it no longer moves.
    Step(30);
    EXPECT_EQ(Foot(eSide::Left), left);
}

TEST_F(SteppingTest, AStepOverNothingSinksStraightDownAndFails) {
    Ground(-5, 1.5f);
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0});
    Listen();
    Press();
    Wait(0.3f);
    const Vec3 swinging = Foot(eSide::Left);
    Release();
    WaitForLanding(10);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0].Success);
    EXPECT_FALSE(finished[0].HadCollider);
    // Straight down as far as the stilts reach, and not toward the world's origin.
    EXPECT_NEAR(finished[0].At.x, swinging.x, 0.5f);
    EXPECT_LT(finished[0].At.y, swinging.y - 1);
    EXPECT_TRUE(character->IsDead());
}

TEST_F(SteppingTest, NoStepStartsWhileTheShopIsOpenOrTheGameIsNotInPlay) {
    Ground(-5, 30);
    MakeCharacter();
    Listen();
    // The blocks are tried one at a time: first the open shop, then, with the window closed again,
    // a completed game.
    ui.Open = eUIWindows::ShopSkins;
    Press();
    Release();
    ui.Open = eUIWindows::None;
    machine.Enter<CompletedGameState>();
    Press();
    Release();
    EXPECT_TRUE(started.empty());
    // The waiting state allows steps again. Exactly one start shows that the refused presses were
    // not kept and played later.
    machine.Enter<WaitingToPlayState>();
    Press();
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(SteppingTest, OnlyTheLandingFootsOwnLandingEndsIt) {
    Ground(-5, 30);
    MakeCharacter();
    Listen();
    Press();
    Step(10);
    Release();
    // A platform or a zip line under the support foot must not end the other foot's landing.
    character->TargetsMover().FinishMovementCallbackHandler(eSide::Right, nullptr);
    // The left foot is the one landing, so a call for the right must leave both the state and the
    // reports untouched. The same call for the left ends the landing, even without a collider.
    EXPECT_EQ(character->TargetsMover().CurrentState(), eTargetsMovementState::FinalizingMovement);
    EXPECT_TRUE(finished.empty());
    character->TargetsMover().FinishMovementCallbackHandler(eSide::Left, nullptr);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(SteppingTest, LosingFocusLandsTheSwingWhereTheFootIs) {
    Ground(-5, 30);
    MakeCharacter();
    Listen();
    Press();
    Wait(0.15f);
    // The press is still held and no release comes, so losing focus alone has to start the
    // landing.
    world.Services().Resolve<Engine::Device>().SetFocus(false);
    EXPECT_EQ(character->TargetsMover().CurrentState(), eTargetsMovementState::FinalizingMovement);
}

}  // namespace
}  // namespace CodeBase::Testing
