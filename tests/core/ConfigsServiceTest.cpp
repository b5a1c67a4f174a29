/*
 * Checks how the config service loads typed records from JSON files and hands them out by type or
 * by id. The service reads and validates everything in its constructor, so a bad record shows up
 * there, while a record that is absent is reported when it is asked for. Tests that need their own
 * records set up an Engine::Assets with them first and build the service afterwards.
 */
#include "core/configs/ConfigsService.h"

#include "core/assets/AssetsProvider.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/LevelsConfig.h"
#include "core/configs/MetaConfigs.h"
#include "core/configs/MissionsConfig.h"
#include "core/configs/ShopConfig.h"
#include "core/configs/UpgradeConfig.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ConfigsServiceTest : public Testing::WorldTest {
protected:
    AssetsProvider provider;
};

TEST_F(ConfigsServiceTest, TheGamesRecordsAllLoadAndHandOutEveryUpgradeAndMissionById) {
    ConfigsService configs(provider);
    for (const eUpgrades kind : Engine::AllValues<eUpgrades>()) {
        const auto upgrade = configs.GetConfig<UpgradeConfig>(kind);
        ASSERT_NE(upgrade, nullptr) << Engine::NameOf(kind);
        EXPECT_EQ(upgrade->ID(), kind);
    }
    const auto missions = configs.GetConfig<MissionsConfig>();
    ASSERT_NE(missions, nullptr);
    for (const auto& mission : missions->Configs()) {
        // Pointers are compared, so the list inside MissionsConfig and the lookup by id must share
        // one object instead of equal copies.
        EXPECT_EQ(configs.GetConfig<MissionConfig>(mission->ID()), mission) << "one record, however it is reached";
    }
    const auto plusLength = configs.GetConfig<RVPlusLengthConfig>();
    // A reference from one record to another is resolved to the same shared object that the
    // service hands out.
    EXPECT_EQ(plusLength->RemoteConfig, configs.GetConfig<RemoteConfig>());
    EXPECT_NE(configs.GetConfig<ShopConfig>()->GetItemConfigByID(eShopItem::Bob), nullptr);
    EXPECT_NE(configs.GetConfig<CharacterConfig>()->StiltAddHighlightConfig, nullptr);
    EXPECT_EQ(configs.GetConfig<PickupsConfig>()->GreenColor(), Engine::Color::Parse("#3DC45A").value());
    EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(ConfigsServiceTest, MissingRecordsAreLoggedAndGiveNothing) {
    // This is not passed to the service; while it exists, loads are answered from it instead of
    // from the game's own files. It has to be built before the service.
    Engine::Assets assets("");
    assets.AddFile("configs/Grid.config.json", R"({"type": "GridConfig"})");
    ConfigsService configs(provider);

    EXPECT_EQ(configs.GetConfig<LevelsConfig>(), nullptr);
    EXPECT_TRUE(configs.GetConfigs<LevelsConfig>().empty());
    EXPECT_EQ((configs.GetConfig<UpgradeConfig>(eUpgrades::Speed)), nullptr);
    // One entry for each of the three calls, in their order. The letters T and TConfig are literal
    // text in the messages, so they do not tell which type was missing.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No T config found."), HasSubstr("No T config found."),
                                              HasSubstr("No TConfig config with id Speed found.")));
}

TEST_F(ConfigsServiceTest, RecordsOfOneTypeComeInLoadOrderAndTheFirstWins) {
    Engine::Assets assets("");
    assets.AddFile("configs/a/Coarse.config.json", R"({"type": "GridConfig", "Step": 2})");
    assets.AddFile("configs/b/Fine.config.json", R"({"type": "GridConfig", "Step": 0.5})");
    ConfigsService configs(provider);

    // GetConfig gives the first of the records that GetConfigs lists, so the file loaded first
    // decides.
    EXPECT_EQ(configs.GetConfig<GridConfig>()->Step, 2);
    ASSERT_EQ(configs.GetConfigs<GridConfig>().size(), 2u);
    EXPECT_EQ(configs.GetConfigs<GridConfig>()[1]->Step, 0.5f);
}

/// A record that breaks a limit stops the start, naming the file and the field.
TEST_F(ConfigsServiceTest, RecordsOutsideTheirLimitsStopTheStartNamingFileAndField) {
    struct Case {
        const char* Text;
        // Text that the error message must contain, besides the path of the file.
        const char* Field;
    };
    // The first random level has to lie within the list, so 3 is refused for two levels and so is
    // 0. A fault inside a list entry may be reported under the list's name: an amount of 0 names
    // _baseDayDailyRewards. A required list that is left out is refused as well.
    const Case cases[] = {
        {R"({"type": "LevelsConfig", "_levels": []})", "_levels"},
        {R"({"type": "LevelsConfig", "_firstRandomLevelNumber": 3, "_levels": [{}, {}]})", "_firstRandomLevelNumber"},
        {R"({"type": "LevelsConfig", "_firstRandomLevelNumber": 0, "_levels": [{}]})", "_firstRandomLevelNumber"},
        {R"({"type": "CharacterConfig", "_targetBodySODParams": {"Frequency": 0}})", "_targetBodySODParams"},
        {R"({"type": "UpgradeConfig", "_priceCalculationMethod": "Interpolation"})", "_curve"},
        {R"({"type": "NearMissRaycastProviderConfig", "_step": 0})", "_step"},
        {R"({"type": "CompetitionConfig"})", "CompetitionLevelsConfigs"},
        {R"({"type": "MissionConfig", "_levels": []})", "_levels"},
        {R"({"type": "MissionConfig", "_levels": [{"Goal": 5, "Reward": [{"Currency": "Gold", "Reward": 10}]}]})",
         "_levels"},
        {R"({"type": "DailyRewardsConfig", "_baseDayDailyRewards": [{"RewardType": "Skin", "SkinReward": "Karen"}]})",
         "_baseDayDailyRewards"},
        {R"({"type": "DailyRewardsConfig", "_bigDailyRewards": [{"RewardType": "Currency", "CurrencyReward": "Stars",
            "CurrencyRewardAmount": 3}]})",
         "_bigDailyRewards"},
        {R"({"type": "DailyRewardsConfig", "_baseDayDailyRewards": [{"RewardType": "Currency",
            "CurrencyReward": "Gems", "CurrencyRewardAmount": 0}]})",
         "_baseDayDailyRewards"},
        {R"({"type": "GridConfig", "Step": 0})", "Step"},
        {R"({"type": "RemoteConfig"})", "_remoteValuesConfigs"},
        {R"({"type": "SoundsConfig", "_allGameSoundsConfigs": [{"_volume": 2}]})", "_volume"},
        {R"({"type": "NoSuchConfig"})", "type"},
    };
    for (const Case& test : cases) {
        // A new set for each case, so that the one broken file is the only record the service
        // finds.
        Engine::Assets assets("");
        assets.AddFile("configs/Broken.config.json", test.Text);
        // EXPECT_THROW would not give access to the message, so the exception is caught by hand.
        // ADD_FAILURE does not leave the loop, and the remaining cases still run.
        try {
            ConfigsService configs(provider);
            ADD_FAILURE() << test.Text << " was taken";
        } catch (const Engine::DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("configs/Broken.config.json")) << test.Text;
            EXPECT_THAT(error.what(), HasSubstr(test.Field)) << test.Text;
        }
    }
}

TEST_F(ConfigsServiceTest, TwoRecordsOfOneTypeWithOneIdStopTheStart) {
    Engine::Assets assets("");
    assets.AddFile("configs/A.config.json", R"({"type": "UpgradeConfig", "_type": "Speed"})");
    assets.AddFile("configs/B.config.json", R"({"type": "UpgradeConfig", "_type": "Speed"})");
    // The braces matter: with round brackets this statement would declare a variable named
    // provider instead of building a service from the fixture's one.
    EXPECT_THROW(ConfigsService{provider}, Engine::DataError);
}

}  // namespace
}  // namespace CodeBase
