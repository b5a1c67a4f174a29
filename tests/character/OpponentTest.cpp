/*
 * Checks the opponent that walks by itself: when it sets off, where its feet land around a gap,
 * how long its stilts are and what its name tag shows. MakeOpponent listens to the start and end
 * of each step and logs times, landing places and failures in the fixture. Tests change the game
 * state or the progress data, let time pass and read those logs, clearing them when a second
 * opponent is made.
 */
#include <gmock/gmock.h>

#include <vector>

#include "character/CharacterFixture.h"
#include "character/opponent/BotAIMover.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "core/configs/GameConfigs.h"
#include "core/states/GameStates.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Clock.h"

namespace CodeBase::Testing {
namespace {

/// The opponent as the fixture's character driven by its walker, with a fixed pause before each step.
class OpponentTest : public CharacterTest {
protected:
    static constexpr float Pause = 0.3f;

    OpponentTest() {
        competition = configs->GetConfig<CompetitionConfig>();
        competition->BotMovementDelay = 2;
        // Both ends of the range are equal, so the random pause becomes a known one that start
        // times can be checked against.
        competition->BotsStepsDelay = {Pause, Pause};
    }

    Character& MakeOpponent(std::string_view more = {}) {
        std::string components = R"("BotLengthUpdater": {}, "BotAIMover": {})";
        // The comma is added only when there is more to append, as a trailing one would spoil the
        // JSON.
        if (!more.empty()) components += ", " + std::string(more);
        Character& made = MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 3, components, true);
        made.TargetsMover().OnStarted.Add(&owner, [this](eSide) { starts.push_back(Now()); });
        made.OnMovementFinished.Add(&owner, [this](eSide, Vec3 at, bool success) {
            landings.push_back(at.x);
            // Stays true after one failed landing, whatever follows, until a test resets it.
            failed = failed || !success;
        });
        return made;
    }
    float Now() { return world.FrameClock().UnscaledTime(); }
    // Turns seconds into frames at the current rate and drops any fraction of a frame.
    void WaitSeconds(float seconds) { Step(static_cast<int>(seconds * static_cast<float>(framesPerSecond))); }

    std::shared_ptr<CompetitionConfig> competition;
    const Engine::Tracked owner;
    std::vector<float> starts;
    std::vector<float> landings;
    bool failed = false;
};

TEST_F(OpponentTest, ItSetsOffTheConfiguredDelayAfterTheRunStartsOrASecondAfterItJoinsARunUnderWay) {
    Ground(-5, 60);
    machine.Enter<WaitingToPlayState>();
    MakeOpponent();
    WaitSeconds(3);
    EXPECT_TRUE(starts.empty()) << "no step before the run";
    const float runStart = Now();
    machine.Enter<PlayingState>();
    WaitSeconds(3);
    ASSERT_FALSE(starts.empty());
    // The first step comes after the delay and then one pause: 2 + 0.3 = 2.3 seconds.
    EXPECT_NEAR(starts.front() - runStart, 2 + Pause, 0.05f);

    // Made while the run is under way, whatever the configured delay says.
    character->Self().Destroy();
    // The log still holds the first opponent's steps, and front() must be the new one's.
    starts.clear();
    const float joined = Now();
    MakeOpponent();
    // Two seconds are enough for the expected 1.3 but not for 2.3, so the configured delay would
    // leave the log empty.
    WaitSeconds(2);
    ASSERT_FALSE(starts.empty());
    EXPECT_NEAR(starts.front() - joined, 1 + Pause, 0.05f);
}

TEST_F(OpponentTest, ItLandsAtTheFarEndOfItsGroundAndJustPastTheNearEdgeOfTheNextAcrossAGap) {
    // A swinging foot moves about 0.2 a frame at 30 frames a second, twice as far as the band beside an edge in
    // which a probe finds the edge.
    for (const int rate : {30, 60, 120}) {
        SCOPED_TRACE(testing::Message() << rate << " frames a second");
        // Step and WaitSeconds run at this rate, and the loop's limit below scales with it,
        // staying at 25 seconds of game time.
        framesPerSecond = rate;
        Engine::Object& near = Ground(-5, 6);
        Engine::Object& far = Ground(8.5f, 30);
        MakeOpponent();
        landings.clear();
        failed = false;
        // It walks on for ever, off the end of the ground too: look while it is on the second stretch.
        for (int frame = 0; frame < 25 * framesPerSecond && character->GetFurthestTarget().Position().x < 15; ++frame) {
            Step();
        }
        EXPECT_FALSE(failed) << testing::PrintToString(landings);
        const auto landed = [this](float from, float to) {
            // True if at least one landing lies in the range, ends included. The first range is
            // the last unit before the gap, the second the first unit beyond it.
            return std::any_of(landings.begin(), landings.end(), [=](float x) { return x >= from && x <= to; });
        };
        EXPECT_TRUE(landed(5, 6)) << testing::PrintToString(landings);
        EXPECT_TRUE(landed(8.5f, 9.5f)) << testing::PrintToString(landings);
        EXPECT_GE(character->GetFurthestTarget().Position().x, 15);
        // The opponent and both grounds go before the next rate lays its own; the frame after that
        // lets their removal take effect.
        character->Self().Destroy();
        near.Destroy();
        far.Destroy();
        Step();
    }
}

TEST_F(OpponentTest, OneDebugStepIsExactlyOneStep) {
    Ground(-5, 60);
    machine.Enter<WaitingToPlayState>();
    MakeOpponent();
    // The run has not started, so the step comes from this call alone; true asks for a single one.
    // The five seconds that follow would leave time for several more.
    character->Self().Get<BotAIMover>().StartMovement(true);
    WaitSeconds(5);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(landings.size(), 1u);
}

TEST_F(OpponentTest, ItsStiltsFollowThePlayersLengthUpgradeWithoutTheBonus) {
    Ground(-5, 60);
    MakeOpponent();
    // Switched on before the level changes, so it would count if the opponent heeded it: level 4
    // gives 6 parts, and the bonus would make them 9.
    runtimeProgress.PlayerProgress().IsRVPlusLengthActive.SetValue(true);
    progress.PlayerProgress().Upgrades.LengthLevel.SetValue(4);
    EXPECT_EQ(character->StiltsInfo().StiltL()->PartsCount(), 6);
    EXPECT_EQ(character->StiltsInfo().StiltR()->PartsCount(), 6);
}

TEST_F(OpponentTest, ItsTagShowsTheCurrentOpponentsNameAndFollowsEachChange) {
    const auto named = [](std::string name) {
        auto opponent = std::make_shared<BotRuntimeData>();
        opponent->Name = std::move(name);
        return opponent;
    };
    // Set before the tag exists, so the tag has to read the current opponent when it starts and
    // cannot rely on hearing a change.
    runtimeProgress.PlayerProgress().CurrentOpponentData.SetValue(named("SunnyOtter"));
    Engine::Object& tag = Spawn(R"({"components": {"CanvasRect": {}, "Canvas": {"IsInWorld": true},
        "BotInfoBarUpdater": {"_flag": "Flag", "_text": "Name"}},
        "children": [{"name": "Flag", "components": {"Image": {}}}, {"name": "Name", "components": {"Label": {}}}]})");
    Step();
    const Engine::Label& label = tag.FindObject("Name")->Get<Engine::Label>();
    EXPECT_EQ(label.Text(), "SunnyOtter");
    runtimeProgress.PlayerProgress().CurrentOpponentData.SetValue(named("ZippyComet"));
    // No frame passes after the assignment: the tag answers the change itself and does not poll.
    EXPECT_EQ(label.Text(), "ZippyComet");
}

}  // namespace
}  // namespace CodeBase::Testing
