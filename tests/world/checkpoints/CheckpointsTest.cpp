/*
 * Drives checkpoints by moving small box colliders through their triggers and reading what the
 * fixture's doubles recorded: state changes in `machine.Entered`, sounds and effects in their
 * `Played` lists, and the saved number in the progress. Build spawns the course and the stilts,
 * Touch performs one walk in and out, and At finds a checkpoint through `course`. Who owns a stilt
 * is decided by its name in `characters.Owners`. A test chooses the game state with `machine.Set`,
 * which adds nothing to `Entered`, so that list holds just what the checkpoints caused.
 */
#include "core/progress/PlayerProgress.h"
#include "world/LevelFixture.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"
#include "world/checkpoints/FlagAnimations.h"

namespace CodeBase {
namespace {

using Engine::TypeKey;

/// A course of three checkpoints under one registry, the last also a finish, and stilts that walk into them.
class CheckpointsTest : public Testing::LevelTest {
protected:
    /// With `isFinish` the last checkpoint is the finish.
    void Build(bool isFinish = false) {
        // The null entry takes the ordinary detector that the template brings out of the way, so
        // that a touch at the finish is answered by the finish detector alone.
        const std::string last = isFinish
                                     ? R"("components": {"CheckpointPlayerDetector": null, "FinishPlayerDetector": {}})"
                                     : R"("components": {})";
        // Hidden has the highest number but is inactive. It shows that the registry skips it in
        // the count and that Three, not number 9, is the last checkpoint.
        course = &Spawn(R"({"tag": "CheckpointsParent", "components": {"CheckpointsRegistry": {}}, "children": [
            {"name": "One", "template": "level/Checkpoint", "with": {"number": 1}, "position": [0, 0, 0]},
            {"name": "Two", "template": "level/Checkpoint", "with": {"number": 2}, "position": [10, 0, 0]},
            {"name": "Hidden", "template": "level/Checkpoint", "with": {"number": 9}, "active": false},
            {"name": "Three", "template": "level/Checkpoint", "with": {"number": 3}, "position": [20, 0, 0], )" +
                        last + "}]}");
        registry = &course->Get<CheckpointsRegistry>();
        // The stilts wait at x = -50, well clear of the checkpoints at 0, 10 and 20, so nothing is
        // touched until a test asks for it.
        for (const char* name : {"Player", "Bot", "Dead", "Opponent", "Rock"}) {
            Object& stilt = Spawn(R"({"position": [-50, 0, 0], "components": {"BoxCollider": {"Size": 0.3}}})");
            stilt.SetName(name);
            stilts[name] = &stilt;
        }
        // Rock is left out on purpose: it is a collider without an owner. Bot and Opponent differ
        // only in `IsRegisteredBot`, which decides at the finish whether the level is failed or
        // completed.
        characters.Owners = {{"Player", {}},
                             {"Bot", {.IsBot = true}},
                             {"Dead", {.IsDead = true}},
                             {"Opponent", {.IsBot = true, .IsRegisteredBot = true}}};
        Step();
    }

    /// Moves the named stilt into the checkpoint's trigger, then away again.
    void Touch(const char* stilt, const char* checkpoint) {
        // `at` throws for a name that was never spawned, so a misspelt stilt ends the test instead
        // of silently touching nothing.
        Object& object = *stilts.at(stilt);
        // The step after each move is what lets the trigger notice it. Without the way back, a
        // second Touch of the same checkpoint would not be a new entry.
        object.SetPosition(course->FindObject(checkpoint)->Position() + Vec3(0, 1, 0));
        Step();
        object.SetPosition(Vec3(-50, 0, 0));
        Step();
    }

    // Looks the name up below the current `course` on each call, so it also works after a test has
    // put another course there.
    Checkpoint& At(const char* name) const { return course->FindObject(name)->Get<Checkpoint>(); }

    // These pointers only borrow: the objects belong to the scene. `registry` is set by Build
    // alone and stays null in a test that spawns its own course.
    Object* course = nullptr;
    CheckpointsRegistry* registry = nullptr;
    std::map<std::string, Object*> stilts;
};

TEST_F(CheckpointsTest, TheRegistryListsTheActiveCheckpointsInOrderAndClampsBySafeNumber) {
    Build();
    ASSERT_EQ(registry->Count(), 3) << "an inactive checkpoint is not registered";
    EXPECT_EQ(registry->Get(2), &At("Two"));
    EXPECT_EQ(registry->Get(9), nullptr);
    // GetSafe clamps to the range 1 to 3: 0 becomes 1 and 7 becomes 3, where Get returns null for
    // a number that has no checkpoint.
    EXPECT_EQ(&registry->GetSafe(0), &At("One"));
    EXPECT_EQ(&registry->GetSafe(3), &At("Three"));
    EXPECT_EQ(&registry->GetSafe(7), &At("Three"));
    // x = 12 is 2 away from Two, 8 from Three and 12 from One.
    EXPECT_EQ(registry->GetClosestCheckpoint(Vec3(12, 0, 0)), &At("Two"));
    EXPECT_FLOAT_EQ(At("Two").Position(), 10);
    EXPECT_LT(At("Two").LeftMostPosition(), 10);
    EXPECT_FLOAT_EQ(At("Two").StiltPositionL().x, 9.55f);
}

TEST_F(CheckpointsTest, OnlyTheLivingPlayersStiltActivatesAndTheLastOneStartsTheEndSequenceOnceFromPlay) {
    Build();
    machine.Set<PlayingState>();
    // Three refusals for three reasons: a bot's stilt, a dead owner, and no owner at all. None of
    // them may raise the flag or make a sound.
    Touch("Bot", "Two");
    Touch("Dead", "Two");
    Touch("Rock", "Two");
    EXPECT_FALSE(At("Two").IsActive());
    EXPECT_TRUE(sounds.Played.empty());

    Touch("Player", "Two");
    EXPECT_TRUE(At("Two").IsActive());
    EXPECT_TRUE(machine.Entered.empty()) << "only the last checkpoint changes the state";

    Touch("Dead", "Three");
    EXPECT_TRUE(machine.Entered.empty()) << "a dead character's falling stilt reaches nothing";
    Touch("Player", "Three");
    Touch("Player", "Three");
    EXPECT_EQ(machine.Entered, std::vector{TypeKey::Of<EndSequenceGameState>()});
    // The player touches three times, yet only two sounds are expected: one at Two and one for the
    // first touch of Three. The repeated touch of Three adds neither a sound nor a second state.
    // The parentheses make this a vector of two equal elements.
    EXPECT_EQ(sounds.Played, std::vector(2, eSounds::Checkpoint));
}

TEST_F(CheckpointsTest, TheLastCheckpointChangesNoStateOutsidePlay) {
    Build();
    machine.Set<FailedGameState>();
    Touch("Player", "Three");
    // The flag still rises after a failure. Only the change of state depends on the level being in
    // play.
    EXPECT_TRUE(At("Three").IsActive());
    EXPECT_TRUE(machine.Entered.empty());
}

TEST_F(CheckpointsTest, AnActiveCheckpointTouchedAgainPlaysItsSoundButNoSecondConfetti) {
    Build();
    machine.Set<PlayingState>();
    // Raises the flag directly, without a touch, so the sound counted below can come only from the
    // touch that follows.
    At("Two").Activate(true);
    EXPECT_TRUE(effects.Played.empty()) << "at once shows no confetti";
    Touch("Player", "Two");
    EXPECT_EQ(sounds.Played.size(), 1u);
    EXPECT_TRUE(effects.Played.empty());

    Touch("Player", "One");
    // An assertion rather than an expectation, because the lines below index the first two
    // entries.
    ASSERT_EQ(effects.Played.size(), 2u) << "one burst at each corner, in order";
    EXPECT_EQ(effects.Played[0].Id, eEffects::ConfettiDirectional);
    EXPECT_LT(effects.Played[0].At.x, effects.Played[1].At.x);
}

TEST_F(CheckpointsTest, TheFinishFailsTheLevelForTheOpponentFirstAndIgnoresTheDeadAndTheStatesAfterPlay) {
    Build(true);
    machine.Set<WaitingToPlayState>();
    Touch("Player", "Three");
    EXPECT_TRUE(machine.Entered.empty()) << "no win before play";
    // The finish still counts during the end sequence, unlike before play. The dead stilt is tried
    // first, so the empty list shows that the owner was refused and not the state.
    machine.Set<EndSequenceGameState>();
    Touch("Dead", "Three");
    EXPECT_TRUE(machine.Entered.empty());
    EXPECT_FALSE(At("Three").IsActive());

    Touch("Opponent", "Three");
    // The opponent has already failed the level, so the player's later arrival must not add a
    // completed state to the list.
    Touch("Player", "Three");
    EXPECT_EQ(machine.Entered, std::vector{TypeKey::Of<FailedGameState>()});
}

TEST_F(CheckpointsTest, ThePlayerAtTheFinishCompletesTheLevel) {
    Build(true);
    machine.Set<PlayingState>();
    Touch("Bot", "Three");
    EXPECT_EQ(machine.Entered, std::vector{TypeKey::Of<CompletedGameState>()})
        << "an opponent that is not the registered one counts as the player's side";
}

TEST_F(CheckpointsTest, InSprintModeEveryCheckpointUpToTheSavedOneStandsRaisedAtOnceAndATouchSavesIt) {
    // The saved number and the state are set before the course is spawned, because the checkpoints
    // raise their flags from them when they start. With 2 saved, One and Two stand raised and
    // Three does not.
    progress.PlayerProgress().CurrentCheckpointNumber.SetValue(2);
    machine.Set<SprintModePlayingState>();
    course = &Spawn(R"({"components": {"CheckpointsRegistry": {}}, "children": [
        {"name": "One", "template": "level/Checkpoint", "with": {"number": 1},
         "components": {"CheckpointPlayerDetector": null, "SprintModeCheckpointPlayerDetector": {}}},
        {"name": "Two", "template": "level/Checkpoint", "with": {"number": 2}, "position": [10, 0, 0],
         "components": {"CheckpointPlayerDetector": null, "SprintModeCheckpointPlayerDetector": {}}},
        {"name": "Three", "template": "level/Checkpoint", "with": {"number": 3}, "position": [20, 0, 0],
         "components": {"CheckpointPlayerDetector": null, "SprintModeCheckpointPlayerDetector": {}}}]})");
    // Build is not used here, so the bot is the only stilt that Touch can find in this test.
    Object& bot = Spawn(R"({"position": [-50, 0, 0], "components": {"BoxCollider": {"Size": 0.3}}})");
    bot.SetName("Bot");
    stilts["Bot"] = &bot;
    characters.Owners = {{"Bot", {.IsBot = true}}};
    Step();
    EXPECT_TRUE(At("One").IsActive());
    EXPECT_TRUE(At("Two").IsActive());
    EXPECT_FALSE(At("Three").IsActive());
    EXPECT_TRUE(effects.Played.empty());
    for (FlagAnimations* flag : course->FindObject("One")->FindAllInChildren<FlagAnimations>())
        EXPECT_TRUE(flag->IsUp());

    Touch("Bot", "Two");
    EXPECT_TRUE(sounds.Played.empty()) << "the checkpoint the run starts from stays silent";
    Touch("Bot", "One");
    EXPECT_EQ(sounds.Played.size(), 1u);
    // The touch of One replaces the saved 2 with 1, so the number follows the last touch and is
    // not a maximum.
    EXPECT_EQ(progress.PlayerProgress().CurrentCheckpointNumber.Value(), 1) << "also a lower number is saved";
}

TEST_F(CheckpointsTest, TheLastCheckpointActivatesOnceTheBodyPassesItButNotWhileTheLevelLoads) {
    Build();
    Object& body = NewObject("Body");
    characters.Body = Ref<Object>(&body);
    // x = 25 lies beyond all three checkpoints, so if position alone could raise any flag, Two
    // would rise as well.
    body.SetPosition(Vec3(25, 3, 0));
    machine.Set<LoadLevelState>();
    Step();
    EXPECT_FALSE(At("Three").IsActive());
    machine.Set<PlayingState>();
    Step();
    EXPECT_TRUE(At("Three").IsActive());
    EXPECT_FALSE(At("Two").IsActive()) << "only the last one activates by position";
    // Passing by position raises the flag but does not start the end sequence, even in play. That
    // takes a touch by the player's stilt.
    EXPECT_TRUE(machine.Entered.empty());
    EXPECT_EQ(effects.Played.size(), 2u) << "with its confetti";
}

}  // namespace
}  // namespace CodeBase
