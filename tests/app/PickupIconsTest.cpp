/*
 * Follows a picked gem from the launch of its flying icon to the run's gem count. The count
 * changes when the icon lands, not when it is launched, so the test checks it on both sides of the
 * flight. It then resets the run while an icon is in the air, to show that a gem from the old run
 * does not leak into the new one.
 */
#include "app/AppComponents.h"
#include "character/Character.h"
#include "character/reactions/CharacterItemsPicker.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/registry/IGameRegistry.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

/// The real game on its first level, with its HUD and its flying icons.
class PickupIconsTest : public testing::Test {
protected:
    PickupIconsTest()
        : game({.AssetsFolder = Testing::GameAssets(),
                .DataFolder = data.Path(),
                .Display = Engine::DisplayMode::None,
                .OpensLinks = false,
                .StartScene = "Game",
                .SetUp = &InstallGame}) {
        // Gives up quietly after 600 frames, so the test itself asserts that PlayingState was
        // reached.
        for (int frame = 0; frame < 600 && Machine().ActiveStateName() != "PlayingState"; ++frame) game.Step();
    }

    Engine::Container& Services() { return game.GameWorld().AllScenes().ProjectServices(); }
    IGameStateMachine& Machine() { return Services().Resolve<IGameStateMachine>(); }
    // Looked up afresh on each call, so after a reset it belongs to the character registered at
    // that moment, not to the one of the earlier run.
    CharacterItemsPicker& Picker() {
        return Services().Resolve<IGameRegistry>().MainCharacter()->Self().Get<CharacterItemsPicker>();
    }
    ReactiveInt& Gems() { return Services().Resolve<IRuntimeProgressService>().PlayerProgress().GemsCollectedPerRun; }
    // The frame count is truncated to a whole number: 1.5 seconds gives 90 steps.
    void Wait(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) game.Step();
    }

    Testing::LogCapture log;
    Testing::TemporaryFolder data;
    Engine::Application game;
};

TEST_F(PickupIconsTest, AGemCountsForTheRunWhenItsIconLandsButNotForARunThatStartedMeanwhile) {
    ASSERT_EQ(Machine().ActiveStateName(), "PlayingState");
    Picker().LaunchGemFlyingIcon(Vec3(2, 2, 0), eCurrency::Gems);
    EXPECT_EQ(Gems().Value(), 0) << "still on its way";
    Wait(1.5f);
    EXPECT_EQ(Gems().Value(), 1);

    // The reset clears the run and then holds its curtain, so the player who picked the gem is still there when
    // its icon lands.
    Services().Resolve<IConfigsService>().GetConfig<GeneralConfig>()->ResetStateCurtainOnDuration = 3;
    Picker().LaunchGemFlyingIcon(Vec3(2, 2, 0), eCurrency::Gems);
    Machine().Enter<ResetState>();
    Wait(1.5f);
    // Half of the three-second curtain has passed, so the landing falls inside the reset. Without
    // this check a count of 0 could not be told from a new run that had already begun.
    ASSERT_EQ(Machine().ActiveStateName(), "ResetState");
    EXPECT_EQ(Gems().Value(), 0) << "the icon landed after the run was cleared";
    Wait(3);
    ASSERT_EQ(Machine().ActiveStateName(), "PlayingState");
    Picker().LaunchGemFlyingIcon(Vec3(2, 2, 0), eCurrency::Gems);
    Wait(1.5f);
    EXPECT_EQ(Gems().Value(), 1) << "the new run's player";
}

}  // namespace
}  // namespace CodeBase
