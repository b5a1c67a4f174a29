/*
 * Tests how missions are drawn into slots, claimed stage by stage, replaced, and picked up again
 * after a reload. Configure writes the mission records as JSON, then builds a config service and a
 * mission service from them; InitializeMissions has to run before a mission can be looked up.
 * Slots, counters and stages live in the progress record, which outlasts the services, so tests
 * fill the slots before initializing and move missions on by assigning counters. Counting the
 * saves tells a real change from a start that left everything as it was.
 */
#include "menus/missions/MissionsService.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/assets/AssetsProvider.h"
#include "core/configs/ConfigsService.h"
#include "core/save/ISaveLoadService.h"
#include "core/save/PersistentProgressService.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

using testing::ElementsAre;

/// Holds one progress record and keeps the text of its last save.
class SavedProgress final : public IPersistentProgressService {
public:
    CodeBase::PlayerProgress& PlayerProgress() override { return *_progress; }
    // Replacing the record destroys the old one, so a reference taken earlier through
    // PlayerProgress(), Slots() or Counter() must be taken again.
    void SetPlayerProgress(std::unique_ptr<CodeBase::PlayerProgress> progress) override {
        _progress = std::move(progress);
    }
    AnalyticsData& Analytics() override { return _analytics; }
    void SetAnalytics(std::unique_ptr<AnalyticsData>) override {}
    bool HasRecords() const override { return _progress != nullptr; }
    // Serializes at once, so SavedText is a snapshot that later changes to the record do not reach
    // until the next save.
    void SavePlayerProgress() override {
        ++Saves;
        SavedText = SerializationExtensions::ToJson(*_progress);
    }
    void SaveAnalytics() override {}

    /// A new start from the last save.
    void Reload() { _progress = ISaveLoadService::ReadRecord<CodeBase::PlayerProgress>(SavedText, "PlayerProgress"); }

    int Saves = 0;
    std::string SavedText;

private:
    std::unique_ptr<CodeBase::PlayerProgress> _progress = std::make_unique<CodeBase::PlayerProgress>();
    AnalyticsData _analytics;
};

/// Missions of the test's own, each kind with its weight and the stage goals 10 and 20, then 5 more a stage.
class MissionsServiceTest : public Testing::WorldTest {
protected:
    // Can be called again within a test: it replaces both services but leaves the progress record
    // alone, so slots and counters carry over. The order of the kinds is the order in which the
    // missions config lists them, which matters where candidates are taken in order. Both stages
    // have fixed goals, so the overall goals are 10 and 10 + 20 = 30 for any kind.
    void Configure(int maxMissions, std::vector<std::pair<eMissions, float>> kinds) {
        std::string addresses;
        for (const auto& [kind, weight] : kinds) {
            const std::string name = Engine::NameOf(kind);
            // Doubled braces come out of fmt as single ones, so the description is stored as "Do
            // {0}" and keeps a placeholder of its own.
            assets.AddFile("configs/missions/" + name + ".config.json",
                           fmt::format(R"({{"type": "MissionConfig", "_id": "{}", "_probability": {},
                               "_description": "Do {{0}}", "_afterGoalAddValue": 5,
                               "_levels": [{{"Goal": 10, "Reward": [{{"Currency": "Stars", "Reward": 1}}]}},
                                           {{"Goal": 20, "Reward": [{{"Currency": "Gems", "Reward": 50}}]}}]}})",
                                       name, weight));
            // The comma goes in front of every address but the first, so two kinds give two quoted
            // addresses with one comma between them.
            addresses += (addresses.empty() ? "\"missions/" : ", \"missions/") + name + "\"";
        }
        assets.AddFile("configs/Missions.config.json",
                       fmt::format(R"({{"type": "MissionsConfig", "MaxMissions": {}, "_missionsConfigs": [{}]}})",
                                   maxMissions, addresses));
        // The mission service is constructed from *configs, so the configs have to be replaced
        // first.
        configs = std::make_unique<ConfigsService>(provider);
        service = std::make_unique<MissionsService>(*configs, progress);
    }

    // Gives the saved slots themselves and not a copy, so assigning to them before
    // InitializeMissions plays the part of an earlier session.
    std::vector<eMissions>& Slots() { return progress.PlayerProgress().MissionsProgress.CurrentMissionsIDs; }
    // Reads the kinds from the built missions rather than from the slots, so comparing the two
    // shows whether the service and the saved record agree.
    std::vector<eMissions> MissionIds() {
        std::vector<eMissions> ids;
        for (const auto& mission : service->CurrentMissions()) ids.push_back(mission->Id());
        return ids;
    }
    // The counter belongs to the progress record and not to a mission, so it can also be raised
    // for a kind that holds no slot.
    ReactiveInt& Counter(eMissions kind) {
        return progress.PlayerProgress().MissionsProgress.AccessMissionProgress(kind);
    }

    static constexpr auto Diamonds = eMissions::CollectDiamonds;
    static constexpr auto Levels = eMissions::CompleteLevels;
    static constexpr auto Steps = eMissions::MakeSteps;
    static constexpr auto Gems = eMissions::CollectGems;

    // Members are destroyed in reverse order, so the mission service goes before the progress,
    // configs and provider it was built from. Keep that order when adding members.
    Engine::Assets assets{""};
    AssetsProvider provider;
    std::unique_ptr<ConfigsService> configs;
    SavedProgress progress;
    std::unique_ptr<MissionsService> service;
};

TEST_F(MissionsServiceTest, AFirstStartDrawsDistinctKindsByWeightAndSavesThemInDrawOrder) {
    // The world's generator moves on from one round to the next.
    for (int round = 0; round < 20; ++round) {
        // A new record has no slots filled, so every round has to draw all three again.
        progress.SetPlayerProgress(std::make_unique<PlayerProgress>());
        progress.Saves = 0;
        Configure(3, {{Diamonds, 1}, {Levels, 0}, {Steps, 2}, {Gems, 1}});
        service->InitializeMissions();

        EXPECT_EQ(progress.Saves, 1);
        // Three slots meet exactly three kinds with a weight above 0, so the set is certain while
        // the order depends on the draw. That is why the order is left open here and only compared
        // with the missions below.
        EXPECT_THAT(Slots(), testing::UnorderedElementsAre(Diamonds, Steps, Gems)) << "a kind of weight 0 waits";
        EXPECT_EQ(MissionIds(), Slots()) << "one mission a slot, in slot order";
    }
}

TEST_F(MissionsServiceTest, TheTopUpFillsOnlyFreeSlotsAndTakesEveryCandidateInOrderWhenTooFewAreLeft) {
    struct Case {
        std::vector<eMissions> saved;
        int maxMissions;
        std::vector<eMissions> expected;
        int saves;
    };
    for (const Case& test : {
             // Three kinds for 3 slots stay as they are, and four for 2 slots are not cut down.
             // One kind for 5 slots leaves four free but only three candidates, so no draw is
             // needed and they follow in config order: Diamonds, Levels, Steps. With 0 slots
             // nothing is added. Only the case that fills a slot saves.
             Case{{Steps, Gems, Diamonds}, 3, {Steps, Gems, Diamonds}, 0},
             Case{{Steps, Gems, Diamonds, Levels}, 2, {Steps, Gems, Diamonds, Levels}, 0},
             Case{{Gems}, 5, {Gems, Diamonds, Levels, Steps}, 1},
             Case{{}, 0, {}, 0},
         }) {
        progress.SetPlayerProgress(std::make_unique<PlayerProgress>());
        progress.Saves = 0;
        // Must follow SetPlayerProgress, because Slots() refers into the record that is current at
        // the time of the call.
        Slots() = test.saved;
        Configure(test.maxMissions, {{Diamonds, 1}, {Levels, 1}, {Steps, 1}, {Gems, 1}});
        service->InitializeMissions();
        EXPECT_EQ(Slots(), test.expected);
        EXPECT_EQ(MissionIds(), test.expected) << "every saved kind is offered, even beyond the most";
        EXPECT_EQ(progress.Saves, test.saves);
    }
}

TEST_F(MissionsServiceTest, ClaimingNeedsTheSummedGoalsOfEveryStageSoFar) {
    Slots() = {Levels};
    Configure(1, {{Levels, 1}});
    service->InitializeMissions();
    const auto mission = service->GetMission(Levels);
    float current = 0;
    float previous = 0;

    Counter(Levels).SetValue(9);
    EXPECT_FALSE(mission->IsCanClaimMission());
    // 12 is past the first stage's goal of 10. The two out values are the overall goals at which
    // the current and the previous stage end, here 10 and 0.
    Counter(Levels).SetValue(12);
    EXPECT_TRUE(mission->IsCanClaimMission());
    mission->GetCurrentAndPreviousOverallGoal(current, previous);
    EXPECT_EQ(std::pair(current, previous), std::pair(10.0f, 0.0f));

    // Stage 2 ends at 10 + 20 = 30 overall, so the same count of 12 that was enough for stage 1
    // falls short. The counter does not start again with a stage.
    mission->PersistentData().CurrentLevel.SetValue(2);
    EXPECT_FALSE(mission->IsCanClaimMission());
    Counter(Levels).SetValue(30);
    EXPECT_TRUE(mission->IsCanClaimMission());

    // Beyond the table a stage shows the last goal grown by the step, but needs only the step more.
    mission->PersistentData().CurrentLevel.SetValue(3);
    // Stage 3 is one past the two in the table: 20 + 5 = 25 is shown and the last reward is
    // repeated, yet the overall goal rises from 30 to 35 and not to 55.
    EXPECT_EQ(mission->GetCurrentLevelConfig().Goal, 25);
    EXPECT_THAT(mission->GetCurrentLevelConfig().Reward, ElementsAre(CurrencyRewardPair(eCurrency::Gems, 50)));
    mission->GetCurrentAndPreviousOverallGoal(current, previous);
    EXPECT_EQ(std::pair(current, previous), std::pair(35.0f, 30.0f));
    EXPECT_FALSE(mission->IsCanClaimMission());
    Counter(Levels).SetValue(35);
    EXPECT_TRUE(mission->IsCanClaimMission());
}

TEST_F(MissionsServiceTest, EveryAssignmentOfTheCounterTellsTheStageFirstWhenItCanBeClaimedThenTheCount) {
    Slots() = {Gems};
    Configure(1, {{Gems, 1}});
    service->InitializeMissions();
    // Not const, because the test gives up this hold on the mission at the end to see the counter
    // lose its subscriber.
    auto mission = service->GetMission(Gems);
    std::vector<std::string> heard;
    Engine::Tracked listener;
    mission->OnLevelCompleted.Add(&listener, [&heard](int level) { heard.push_back(fmt::format("stage {}", level)); });
    mission->OnProgressChanged.Add(&listener, [&heard](float count) { heard.push_back(fmt::format("{}", count)); });

    Counter(Gems).SetValue(4);
    Counter(Gems).SetValue(10);
    Counter(Gems).SetValue(10);
    // 4 is below the goal of 10 and brings only the count. Both assignments of 10 bring the stage
    // and then the count, although the second changes nothing, so a listener must cope with
    // hearing the same stage again.
    EXPECT_THAT(heard, ElementsAre("4", "stage 1", "10", "stage 1", "10"));

    // A replaced mission goes on telling a view that holds it, and stops once nobody does.
    heard.clear();
    // The new service makes its own mission for Gems, which is still in the saved slot. The one
    // held here comes from the first service, and the listeners are attached to that one. Steps is
    // added so that the replacement has another kind to take.
    Configure(1, {{Gems, 1}, {Steps, 1}});
    service->InitializeMissions();
    eMissions next = eMissions::None;
    service->ReplaceWithNewMission(Gems, next);
    EXPECT_EQ(next, Steps);
    // The held mission still follows the counter: 11 is past its goal of 10, so the stage is told
    // before the count.
    Counter(Gems).SetValue(11);
    EXPECT_THAT(heard, ElementsAre("stage 1", "11"));
    mission.reset();
    // The service dropped its Gems mission at the replacement and the test has just dropped the
    // other, so a subscription left over here would mean a mission that does not let go of its
    // counter.
    EXPECT_FALSE(Counter(Gems).OnChanged.HasSubscribers());
}

TEST_F(MissionsServiceTest, AReplacementIsAKindNotOnOfferAndRebuildsOnlyItsSlot) {
    Slots() = {Steps, Gems, Diamonds};
    Configure(3, {{Diamonds, 1}, {Levels, 1}, {Steps, 1}, {Gems, 1}});
    service->InitializeMissions();
    // Plain auto makes a copy of the list, so it keeps the missions from before the replacement
    // and the untouched slots can be compared by identity.
    const auto before = service->CurrentMissions();
    eMissions next = eMissions::None;

    service->ReplaceWithNewMission(Gems, next);
    // Levels is the one configured kind without a slot, so the draw has a single possible outcome.
    EXPECT_EQ(next, Levels);
    EXPECT_THAT(Slots(), ElementsAre(Steps, Levels, Diamonds));
    // Initializing with full slots saves nothing, so this one save comes from the replacement.
    EXPECT_EQ(progress.Saves, 1);
    EXPECT_EQ(MissionIds(), Slots());
    EXPECT_EQ(service->CurrentMissions()[0], before[0]);
    EXPECT_EQ(service->CurrentMissions()[2], before[2]);
    EXPECT_EQ(service->GetMission(Levels), service->CurrentMissions()[1]);

    // Gems has left its slot, so it can be neither replaced nor looked up. std::out_of_range
    // derives from std::logic_error, so the second check would accept either type, while the first
    // insists on the narrower one.
    EXPECT_THROW(service->ReplaceWithNewMission(Gems, next), std::out_of_range);
    EXPECT_THROW(service->GetMission(Gems), std::logic_error);
    EXPECT_EQ(progress.Saves, 1) << "nothing written for a kind that is not on offer";
    EXPECT_THAT(Slots(), ElementsAre(Steps, Levels, Diamonds));
}

TEST_F(MissionsServiceTest, WithEveryKindOnOfferTheClaimedKindStaysRatherThanShowTwice) {
    // The world's generator moves on from one round to the next.
    for (int round = 0; round < 20; ++round) {
        progress.SetPlayerProgress(std::make_unique<PlayerProgress>());
        Slots() = {Steps, Gems, Levels};
        Configure(3, {{Levels, 1}, {Steps, 1}, {Gems, 1}});
        service->InitializeMissions();
        const auto claimed = service->GetMission(Gems);
        eMissions next = eMissions::None;
        service->ReplaceWithNewMission(Gems, next);
        // Three kinds fill three slots, so none is free and the claimed one goes back into its own
        // slot. The rounds are there to catch a draw that only now and then picks Steps or Levels,
        // which would put a kind on offer twice.
        EXPECT_EQ(next, Gems);
        EXPECT_THAT(Slots(), ElementsAre(Steps, Gems, Levels));
        EXPECT_EQ(service->GetMission(Gems), claimed) << "the same kind keeps its mission";
    }
}

TEST_F(MissionsServiceTest, AKindLeftAndTakenBackGoesOnFromItsSavedStageAndCounter) {
    Slots() = {Steps};
    Configure(1, {{Steps, 1}, {Gems, 1}});
    service->InitializeMissions();
    Counter(Gems).SetValue(31);  // Counted while not on offer: stages 1 and 2 are done.
    eMissions next = eMissions::None;
    service->ReplaceWithNewMission(Steps, next);
    ASSERT_EQ(next, Gems);

    // Reloading replaces the progress record, so the service is built again on the new one and has
    // nothing but the saved text to go on from.
    progress.Reload();
    service = std::make_unique<MissionsService>(*configs, progress);
    service->InitializeMissions();
    // This save is the one made by the replacement before the reload. It also wrote the Gems
    // counter that is read back below.
    EXPECT_EQ(progress.Saves, 1) << "a full set of slots is not saved again";
    const auto mission = service->GetMission(Gems);
    EXPECT_EQ(mission->GetCurrentOverallProgress(), 31);
    EXPECT_TRUE(mission->IsCanClaimMission());
    // A count of 31 covers stage 1 at 10 and stage 2 at 30 but not stage 3 at 35. Two claims are
    // open, and the stage has to move on once for each.
    mission->PersistentData().CurrentLevel.SetValue(2);
    EXPECT_TRUE(mission->IsCanClaimMission()) << "one claim a stage";
    mission->PersistentData().CurrentLevel.SetValue(3);
    EXPECT_FALSE(mission->IsCanClaimMission());
}

TEST_F(MissionsServiceTest, WithoutAMissionsRecordNothingIsOfferedAndAKindWithoutOneIsNamed) {
    // A grid config is the only record here, so the config service has something to load but no
    // MissionsConfig to give.
    assets.AddFile("configs/Grid.config.json", R"({"type": "GridConfig"})");
    configs = std::make_unique<ConfigsService>(provider);
    service = std::make_unique<MissionsService>(*configs, progress);
    service->InitializeMissions();
    EXPECT_TRUE(service->CurrentMissions().empty());
    EXPECT_EQ(progress.Saves, 0);
    log.TakeErrors();

    // The saved slot names Steps while only Gems is configured. Initializing throws instead of
    // quietly emptying the slot.
    Slots() = {Steps};
    Configure(1, {{Gems, 1}});
    EXPECT_THROW(service->InitializeMissions(), Engine::Error);
    log.TakeErrors();
}

}  // namespace
}  // namespace CodeBase
