/*
 * Exercises the creation of players, opponents and stilts pairs from templates, against a fake
 * level that hands out spawn points and remembers the characters it is given. The fixture hands
 * both factories the project services as their container and binds the game factory there before a
 * test begins. Creations are tasks: a test steps the world until the task ends and then reads its
 * result, which throws if the creation failed. The chosen items and the configs are shared with
 * the factories, so tests steer a creation by editing them first.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "character/CharacterFixture.h"
#include "character/factories/CharactersFactory.h"
#include "character/factories/GameFactory.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "common/physics/CollisionDetector.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/PresentationConfigs.h"
#include "core/progress/RuntimeProgress.h"

namespace CodeBase::Testing {
namespace {

/// A level of checkpoints given by their own numbers, that counts how often it was told to follow a player.
class FakeLevel final : public ICharacterLevel {
public:
    bool CanHoldPlayer() const override { return IsReady; }
    std::optional<SpawnPoints> CheckpointAt(int number) const override {
        // Must come before the clamp: with an empty list the upper bound would be -1, below the
        // lower one, which std::clamp does not allow.
        if (Checkpoints.empty()) return std::nullopt;
        // Counts places from one and ignores the number a checkpoint bears. With checkpoints 1, 2
        // and 6, place 3 is index 2, the one bearing 6; 99 is held to index 2 and -4 to index 0.
        const int index = std::clamp(number - 1, 0, static_cast<int>(Checkpoints.size()) - 1);
        return Checkpoints[static_cast<std::size_t>(index)].second;
    }
    // Goes by the number borne and does not clamp, so a number in a gap finds nothing: 4 gives no
    // points here, while CheckpointAt(4) gives the last checkpoint.
    std::optional<SpawnPoints> CheckpointByNumber(int numberID) const override {
        for (const auto& [number, points] : Checkpoints) {
            if (number == numberID) return points;
        }
        return std::nullopt;
    }
    Engine::Ref<Character> MainCharacter() const override { return Player; }
    Engine::Ref<Character> Bot() const override { return Opponent; }
    void RegisterMainCharacter(Character& character) override { Player = &character; }
    void RegisterBot(Character& character) override { Opponent = &character; }
    // One entry per call, in order: the size counts the calls and the back is the character
    // followed last.
    void FollowPlayer(Character& character) override { Followed.emplace_back(&character); }

    // Cleared by a test to make the level refuse a player.
    bool IsReady = true;
    std::vector<std::pair<int, SpawnPoints>> Checkpoints;
    Engine::Ref<Character> Player;
    Engine::Ref<Character> Opponent;
    std::vector<Engine::Ref<Character>> Followed;
};

// Spawn points 0.6 apart: At(10) puts the left foot at 10 and the right at 10.6, both at height
// 0.5.
SpawnPoints At(float x, float top = 0.5f) { return {{x, top, 0}, {x + 0.6f, top, 0}}; }

class FactoriesTest : public CharacterTest {
protected:
    FactoriesTest() {
        Ground(-20, 60);
        // The numbers skip from 2 to 6 so that a checkpoint's place and its number differ, which
        // tells the two lookups apart.
        level.Checkpoints = {{1, At(0)}, {2, At(10)}, {6, At(20)}};
        characters.SetContainer(world.AllScenes().ProjectServices());
        games.SetContainer(world.AllScenes().ProjectServices());
        // The characters factory is not passed the game factory when built; the binding makes it
        // available through the container both of them share.
        world.AllScenes().ProjectServices().BindInstance<IGameFactory>(games);
        // A single entry, so a random draw of an opponent's skin can only give Karen. She is built
        // from Bob's template.
        configs->GetConfig<CharacterConfig>()->Bots = {{eShopItem::Karen, {"character/Bob"}}};
    }

    /// Runs a creation to its end: templates load on the next frame.
    template <class T>
    T Finish(Engine::Task<T> task) {
        // The limit of five frames keeps a creation that never ends from hanging the test run.
        for (int i = 0; i < 5 && task.IsRunning(); ++i) Step();
        return task.Result();
    }

    ChosenItemsData& Chosen() { return progress.PlayerProgress().ShopItemsData.ChosenItems(); }

    FakeLevel level;
    // Declared after the level because it is handed the level: members are built in this order and
    // destroyed in reverse, so the level outlives the factory.
    CharactersFactory characters{assetsProvider, *configs, level, progress};
    GameFactory games{assetsProvider, *configs};
};

// The expected places show that a player is created by place in the list: 3 leads to x = 20, the
// checkpoint bearing 6, though none bears 3.
TEST_F(FactoriesTest, APlayerStandsHalfwayBetweenItsCheckpointsSpawnPointsWithItsFeetOnThem) {
    // Numbers below the first or beyond the last checkpoint stand the player on that end of the list.
    const std::vector<std::pair<int, float>> cases = {{1, 0}, {2, 10}, {0, 0}, {-4, 0}, {3, 20}, {99, 20}};
    for (const auto& [number, x] : cases) {
        const SpawnPoints spawn = At(x);
        // Each pass replaces the player of the pass before, so the reference must not be used
        // beyond its own pass.
        Character& made = *Finish(characters.CreatePlayer(number));
        Step();
        // For place 2 the spawn points are at 10 and 10.6, so the player stands at 10.3.
        EXPECT_EQ(made.Self().Position(), (spawn.Left + spawn.Right) * 0.5f) << number;
        EXPECT_EQ(made.TargetL().Position(), spawn.Left) << number;
        EXPECT_EQ(made.TargetR().Position(), spawn.Right) << number;
        EXPECT_EQ(level.Player.Get(), &made) << number;
        EXPECT_EQ(level.Followed.back().Get(), &made) << "the camera and the step helper follow the new player";
    }
}

TEST_F(FactoriesTest, BobsStiltTipsMeetHisFeetAtEveryLength) {
    Character& bob = *Finish(characters.CreatePlayer(1));
    // The counts go up and then down to none, which covers adding parts, removing them and
    // standing on the bare stick.
    for (const int parts : {1, 3, 0}) {
        bob.StiltsPartsAddRemove().SetPartsToCount(parts, true);
        // Ninety frames pass before measuring, so the check is of the settled pose and not of the
        // moment the parts change.
        Step(90);
        for (const eSide side : {eSide::Left, eSide::Right}) {
            Stilt& stilt = *bob.StiltsInfo().GetStilt(side);
            EXPECT_EQ(stilt.PartsCount(), parts);
            EXPECT_LT(glm::distance(stilt.StiltTip().Position(), bob.GetTarget(side).Position()), 0.01f)
                << parts << " parts, side " << Engine::NameOf(side);
        }
    }
}

TEST_F(FactoriesTest, AStiltTemplatesOwnPartsAreStackedUnderItsStick) {
    Stilt& stilt = Spawn(R"({"template": "skins/DefaultStilts", "with": {"parts": 2}})").Get<Stilt>();
    EXPECT_EQ(stilt.PartsCount(), 2);
    // The bare default stilt is 1.05 long and each part adds 1, so two parts give 3.05. The tip
    // hangs that far below the stilt's origin, hence the negative height.
    EXPECT_FLOAT_EQ(stilt.Length(), 3.05f);
    EXPECT_FLOAT_EQ(stilt.StiltTip().LocalPosition().y, -3.05f);
    // The second part begins where the first ends, at 1.05 + 1 = 2.05 below the origin, and
    // reaches down one more unit to the tip.
    EXPECT_FLOAT_EQ(stilt.Parts()[1]->Self().LocalPosition().y, -2.05f);
}

TEST_F(FactoriesTest, ANewPlayerReplacesTheOldOneAndIsAnnounced) {
    int announced = 0;
    const Engine::Tracked listener;
    characters.OnCharacterCreated.Add(&listener, [&announced](Character&) { ++announced; });
    // Held as a Ref and not as a plain reference, because a Ref can still be asked after the
    // character is destroyed and then tests false.
    Engine::Ref<Character> first = Finish(characters.CreatePlayer(1));
    Engine::Ref<Character> second = Finish(characters.CreatePlayer(2));
    Step();
    EXPECT_FALSE(first) << "the old player is destroyed";
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsBot());
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(characters.IsPlayerCreationInProgress());
}

TEST_F(FactoriesTest, ALevelThatCannotHoldAPlayerGetsNoneAndKeepsTheOldOne) {
    Engine::Ref<Character> old = Finish(characters.CreatePlayer(1));
    level.IsReady = false;
    Engine::Task<Engine::Ref<Character>> refused = characters.CreatePlayer(1);
    // The refusal needs no frame and is not an error: the task is already over and its result is
    // an empty Ref.
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_FALSE(refused.Result());
    EXPECT_FALSE(characters.IsPlayerCreationInProgress());
    // The frame gives a delayed destruction the chance to show before the old player is checked.
    Step();
    EXPECT_TRUE(old);
    EXPECT_EQ(level.Followed.size(), 1u);
}

TEST_F(FactoriesTest, ASavedSkinWithoutATemplateWearsItsTabsDefault) {
    // Removes Karen's entry so that the skin saved below has no template to load.
    std::erase_if(configs->GetConfig<CharacterConfig>()->Characters,
                  [](const ShopIDAssetsRefPair& entry) { return entry.ItemID == eShopItem::Karen; });
    // The third argument makes the change silent, so it is stored without being announced.
    Chosen().Set(eShopTab::Characters, eShopItem::Karen, true);
    Engine::Ref<Character> made = Finish(characters.CreatePlayer(1));
    ASSERT_TRUE(made) << "Karen has no player template; the tab's first skin, Bob, stands in";
    EXPECT_EQ(made->Self().Name(), "Bob");
}

TEST_F(FactoriesTest, TheCreationFlagIsClearedHoweverACreationEnds) {
    // Without any skin template the creation fails after the flag was set.
    configs->GetConfig<CharacterConfig>()->Characters.clear();
    Engine::Task<Engine::Ref<Character>> failed = characters.CreatePlayer(1);
    // This failure may take some frames to arrive, so the task is stepped before its result is
    // read. The missing checkpoints below are reported without any step.
    for (int i = 0; i < 3 && failed.IsRunning(); ++i) Step();
    EXPECT_THROW(failed.Result(), Engine::Error);
    EXPECT_FALSE(characters.IsPlayerCreationInProgress());

    level.Checkpoints.clear();
    Engine::Task<Engine::Ref<Character>> nowhere = characters.CreatePlayer(1);
    EXPECT_THROW(nowhere.Result(), Engine::Error);
    EXPECT_FALSE(characters.IsPlayerCreationInProgress());
}

TEST_F(FactoriesTest, ChoosingAnotherCharacterSkinRedressesThePlayerAtTheFirstCheckpoint) {
    // Redressing rests on this subscription, so it comes before any choice that is meant to be
    // heard.
    characters.SubscribeOnPlayerSkinChangedEvent();
    configs->GetConfig<CharacterConfig>()->Characters.push_back({eShopItem::Karen, {"character/Bob"}});
    Chosen().Set(eShopTab::Characters, eShopItem::Bob, true);
    // Made at the second checkpoint, so that a new player at the first one is seen to have moved
    // from x = 10 to x = 0.
    Engine::Ref<Character> bob = Finish(characters.CreatePlayer(2));

    Chosen().Set(eShopTab::Characters, eShopItem::Bob);
    Chosen().Set(eShopTab::Stilts, eShopItem::StiltsBlue);
    Chosen().Set(eShopTab::Characters, eShopItem::Karen, true);
    Step(3);
    EXPECT_TRUE(bob) << "the same skin, a stilts skin and a silent change leave the player be";
    EXPECT_EQ(level.Followed.size(), 1u);

    // Karen is already the stored choice after the silent change, yet setting her again starts a
    // creation. A difference from the stored value is therefore not what decides it.
    Chosen().Set(eShopTab::Characters, eShopItem::Karen);
    EXPECT_TRUE(characters.IsPlayerCreationInProgress());
    Chosen().Set(eShopTab::Characters, eShopItem::Bob);  // while Karen is still loading: no second creation
    Step(3);
    EXPECT_FALSE(bob);
    // One entry for Bob and one for the player that replaced him; the choice made during loading
    // added none.
    ASSERT_EQ(level.Followed.size(), 2u);
    ASSERT_TRUE(level.Player);
    EXPECT_EQ(level.Player->TargetL().Position(), At(0).Left);
}

TEST_F(FactoriesTest, AnOpponentStandsAtTheCheckpointBearingItsNumber) {
    // The checkpoint bearing 6 is only the third in the list, so a lookup by place would not
    // single it out by this number.
    Engine::Ref<Character> bot = Finish(characters.CreateBot(eShopItem::Karen, eShopItem::DefaultStilts, 6));
    Step();
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->TargetL().Position(), At(20).Left);
    EXPECT_EQ(level.Opponent.Get(), bot.Get());
    EXPECT_TRUE(level.Followed.empty()) << "no camera or step helper for the opponent";

    // No checkpoint bears 4, though there are four places in a longer list: the old opponent goes all the same.
    level.Checkpoints.emplace_back(7, At(30));
    Engine::Task<Engine::Ref<Character>> missing = characters.CreateBot(eShopItem::Karen, eShopItem::DefaultStilts, 4);
    EXPECT_THROW(missing.Result(), Engine::Error);
    Step();
    EXPECT_FALSE(bot);
}

TEST_F(FactoriesTest, ARandomOpponentIsDrawnFromTheConfiguredLists) {
    // Cut to one flag, so the draw has just that asset to choose from.
    configs->GetConfig<FlagsConfig>()->Flags = {{"ui/Coin"}};
    const std::shared_ptr<BotRuntimeData> model = characters.CreateBotRandomModel();
    EXPECT_EQ(model->CharacterSkinID, eShopItem::Karen);
    std::vector<eShopItem> worn;
    // The locked black stilts have a config field of their own outside this list, so an id found
    // here was drawn from the ordinary stilts.
    for (const ShopIDAssetsRefPair& stilts : configs->GetConfig<StiltsConfig>()->Stilts) worn.push_back(stilts.ItemID);
    EXPECT_THAT(worn, testing::Contains(model->StiltsSkinID)) << "never the locked black stilts";
    EXPECT_TRUE(model->Flag);
    EXPECT_THAT(configs->GetConfig<NamesConfig>()->Nicknames, testing::Contains(model->Name));
    configs->GetConfig<NamesConfig>()->Nicknames.clear();
    // With no nickname to draw the model is refused with an exception and not returned without a
    // name.
    EXPECT_THROW(characters.CreateBotRandomModel(), std::out_of_range);
}

TEST_F(FactoriesTest, AStiltsPairIsTwoStiltsOfOneTemplateTaggedLeftAndRight) {
    auto stilts = configs->GetConfig<StiltsConfig>();
    // The black stilts are reachable in two ways: the locked entry, 1.0 long when bare, and a list
    // entry with the default template, 1.05 long. The length measured below tells which was used,
    // and 1.0 means the locked entry wins.
    stilts->LockedBlackStilts.Asset = {"tests/Stilt"};
    stilts->Stilts.push_back({eShopItem::StiltsBlack, {"skins/DefaultStilts"}});
    const std::vector<std::pair<eShopItem, float>> cases = {{eShopItem::DefaultStilts, 1.05f},
                                                            {eShopItem::StiltsBlack, 1.0f}};
    for (const auto& [id, bareLength] : cases) {
        const auto [left, right] = Finish(games.CreateStiltsPair(id));
        ASSERT_TRUE(left && right);
        EXPECT_NE(left.Get(), right.Get());
        // The tags tell the two sides apart when both stilts come from the same template: 1 is
        // left and 2 is right.
        EXPECT_EQ(left->CollisionDetector()->CustomTag(), 1);
        EXPECT_EQ(right->CollisionDetector()->CustomTag(), 2);
        EXPECT_FLOAT_EQ(left->Length(), bareLength) << "the black stilts come from their own template";
    }
    EXPECT_TRUE(Finish(games.CreateStilt(eShopItem::DefaultStilts)));
}

TEST_F(FactoriesTest, TheGameFactoryFailsWithoutAContainerOrASkin) {
    // Built without SetContainer, unlike the fixture's own factory.
    GameFactory early{assetsProvider, *configs};
    Engine::Task<StiltsPair> unready = early.CreateStiltsPair(eShopItem::DefaultStilts);
    for (int i = 0; i < 3 && unready.IsRunning(); ++i) Step();
    EXPECT_THROW(unready.Result(), Engine::Error);
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << "the failure of a creation nobody awaits is logged";
    EXPECT_NE(errors[0].find("before it had a level's container"), std::string::npos) << errors[0];
    // This factory has its container, so the failure comes from the skin id alone.
    EXPECT_THROW(games.CreateStilt(eShopItem::StiltsMatch).Result(), Engine::Error);
}

}  // namespace
}  // namespace CodeBase::Testing
