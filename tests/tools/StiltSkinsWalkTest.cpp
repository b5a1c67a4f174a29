#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "Driver.h"
#include "Options.h"
#include "character/Character.h"
#include "character/skin/CharacterSkinInfo.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "character/stilts/StiltsReplacer.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/WorldTest.h"

namespace Play {
namespace {

/// The first level walked to its end on each stilts skin that a player or an opponent can wear, one skin a test so
/// that they run side by side.
class StiltSkinsWalk : public testing::TestWithParam<int> {
protected:
    StiltSkinsWalk() {
        const std::string_view arguments[] = {"-"};
        PlayOptions options = ParseOptions(arguments);
        options.Game.AssetsFolder = Testing::GameAssets();
        options.Game.DataFolder = data.Path();
        options.Game.StartScene = "Game";
        game.emplace(options.Game);
    }

    int Run(const std::string& script) {
        std::istringstream text(script);
        return Driver(*game, output, errors).Run(ParseScript(text));
    }

    Engine::Container& Services() { return game->GameWorld().AllScenes().ProjectServices(); }

    Testing::LogCapture log;
    Testing::TemporaryFolder data;
    std::optional<Engine::Application> game;
    std::ostringstream output;
    std::ostringstream errors;
};

TEST_P(StiltSkinsWalk, TheSkinCompletesTheFirstLevelWithoutAnError) {
    ASSERT_EQ(Run("until state PlayingState\n"), 0) << errors.str();
    const auto stilts = Services().Resolve<CodeBase::IConfigsService>().GetConfig<CodeBase::StiltsConfig>();
    const auto index = static_cast<std::size_t>(GetParam());
    if (index >= stilts->Stilts.size()) GTEST_SKIP() << "the list has " << stilts->Stilts.size() << " skins";
    const CodeBase::ShopIDAssetsRefPair& skin = stilts->Stilts[index];
    auto& chosen =
        Services().Resolve<CodeBase::IPersistentProgressService>().PlayerProgress().ShopItemsData.ChosenItems();
    chosen.Set(CodeBase::eShopTab::Stilts, skin.ItemID, false);
    ASSERT_EQ(Run("level 1\n"), 0) << errors.str();
    const Engine::Ref<CodeBase::Character> player = Services().Resolve<CodeBase::IGameRegistry>().MainCharacter();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->StiltsReplacer()->CurrentStiltsID(), skin.ItemID) << "worn";
    // It stands as on any stilts, the leg from the hip to the stilt's tip almost straight, however long the parts.
    const auto& bones = *player->Self().FindInChildren<CodeBase::CharacterSkinInfo>();
    const Engine::Vec3 hip = bones.LeftLegUpperBone->Position();
    const Engine::Vec3 knee = bones.LeftLegBone->Position();
    const Engine::Vec3 tip = bones.StiltL->StiltTip().Position();
    const float straightness = glm::distance(hip, tip) / (glm::distance(hip, knee) + glm::distance(knee, tip));
    EXPECT_GT(straightness, 0.9f) << "the knee bent";
    // A part lost to a hazard falls away, and one touched by lava burns on.
    player->StiltsPartsAddRemove().DropPartsL(1, 0);
    CodeBase::StiltPart& burning = *player->StiltsInfo().StiltR()->PeekLastPart();
    burning.Burn();
    ASSERT_EQ(Run("wait 0.5\n"), 0) << errors.str();
    EXPECT_TRUE(burning.Self().FindInChildren<Engine::ParticleSystem>()) << "on fire";
    EXPECT_EQ(Run("walk\nreport\n"), 0) << Engine::NameOf(skin.ItemID) << ": " << errors.str();
    EXPECT_THAT(output.str(), testing::HasSubstr(R"("state":"CompletedGameState")")) << Engine::NameOf(skin.ItemID);
}

// More than the list holds, so that a skin added to it is walked too; the rest skip.
INSTANTIATE_TEST_SUITE_P(EachSkin, StiltSkinsWalk, testing::Range(0, 24));

}  // namespace
}  // namespace Play
