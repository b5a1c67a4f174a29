#include <gmock/gmock.h>

#include "app/AppComponents.h"
#include "app/ServiceLocator.h"
#include "core/configs/IConfigsService.h"
#include "core/routines/IRoutineRunner.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/IGameStateMachine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Report.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

class GameStartTest : public testing::Test {
protected:
    Engine::Application::Options Options() const {
        return {.AssetsFolder = Testing::GameAssets(),
                .DataFolder = data.Path(),
                .Display = Engine::DisplayMode::None,
                .OpensLinks = false,
                .SetUp = &InstallGame};
    }

    /// Frames until the state is entered, or -1.
    static int StepUntil(Engine::Application& game, std::string_view state) {
        for (int frame = 0; frame < 600; ++frame) {
            auto* machine = game.GameWorld().AllScenes().ProjectServices().TryResolve<IGameStateMachine>();
            if (machine && machine->ActiveStateName() == state) return frame;
            game.Step();
        }
        return -1;
    }

    Testing::LogCapture log;
    Testing::TemporaryFolder data;
};

TEST_F(GameStartTest, TheGameStartsAfterThePublishersIntroAndBootsIntoTheLevelLoad) {
    for (int start = 0; start < 2; ++start) {
        Engine::Application game(Options());
        // The game's scene is held back until the four seconds of the intro have passed, at 60 frames a second.
        EXPECT_GE(StepUntil(game, "LoadLevelState"), 4 * 60) << "start " << start;
        Engine::Container& services = game.GameWorld().AllScenes().ProjectServices();
        EXPECT_EQ(&ServiceLocator::Resolve<IConfigsService>(), &services.Resolve<IConfigsService>());
        EXPECT_EQ(services.Resolve<IRoutineRunner>().DoAfter(0, {}).IsRunning(), true);
        EXPECT_EQ(services.Resolve<IPersistentProgressService>().PlayerProgress().CurrentLevelNumber.Value(), 1);

        const auto& report = game.GameWorld().Services().Resolve<Engine::Report>();
        EXPECT_EQ(std::get<std::string>(report.Read("state")), "LoadLevelState");
        EXPECT_EQ(std::get<std::int64_t>(report.Read("level")), 1);
        EXPECT_EQ(std::get<std::int64_t>(report.Read("gems")), 0);
    }
    // The same data folder: the second start read what the first one saved.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "store.json"));
}

TEST_F(GameStartTest, AGameEndedWhileThePlayerIsMadeAnewInAnotherSkinEndsCleanly) {
    {
        Engine::Application game(Options());
        ASSERT_GE(StepUntil(game, "PlayingState"), 0);
        auto& progress = game.GameWorld().AllScenes().ProjectServices().Resolve<IPersistentProgressService>();
        // The new skin's template loads on the next frame, after the game has ended and the factory gone with it.
        progress.PlayerProgress().ShopItemsData.ChosenItems().Set(eShopTab::Characters, eShopItem::Karen);
    }
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace CodeBase
