#include <fmt/format.h>

#include "Ads.h"
#include "Commands.h"
#include "Driver.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/assets/Fields.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "ui/IUIMediator.h"

namespace Play {

namespace {

/// How long a level may take to load.
constexpr double LoadLimit = 60;

bool CanBePlayed(const CodeBase::IGameStateMachine& machine) {
    return machine.IsActiveExactly<CodeBase::WaitingToPlayState>() || machine.IsActiveExactly<CodeBase::PlayingState>();
}

/// Makes `scene` the one level of the list, in the biome and of the type of the level it stands in for, so that the
/// level load and everything after it play it as a listed level. Reads the list through its own description, so a
/// scene that does not exist is named as a list entry would be.
void MakeOnlyLevel(CodeBase::LevelsConfig& levels, int current, const std::string& scene) {
    CodeBase::LevelConfig course = levels.GetLevelCyclic(current);
    course.LevelAsset.Address = scene;
    const std::string text =
        fmt::format(R"({{"_firstRandomLevelNumber": 1, "_levels": [{}]}})", Engine::WriteJson(course));
    CodeBase::LevelsConfig replaced = levels;
    Engine::JsonReader::Parse(text, "level " + scene).ReadInto(replaced);
    levels = std::move(replaced);
}

/// Waits for the boot and any load to end, then leaves the current state, so that its exit (a completed level's
/// advance) cannot undo the choice. A number picks a listed level; a scene address plays that scene as the level.
void Level(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(1, 1);
    const std::optional<double> number = Engine::ParseNumber<double>(arguments.Text(0));
    const bool isScene = !number && arguments.Text(0).find('/') != std::string::npos;
    const int level = isScene ? 0 : static_cast<int>(arguments.Number(0, 1, 10000));
    Engine::Container& services = driver.Game().GameWorld().AllScenes().ProjectServices();
    // The game's own scene comes in after the publisher's start scene has shown its intro.
    if (!driver.WaitUntil([&services] { return services.TryResolve<CodeBase::IGameStateMachine>() != nullptr; },
                          LoadLimit)) {
        throw Engine::Error("the game had not started after {} s", LoadLimit);
    }
    auto& machine = services.Resolve<CodeBase::IGameStateMachine>();
    auto& progress = services.Resolve<CodeBase::IPersistentProgressService>();
    // A level switched to while the boot or a load is still under way would be torn down half built.
    const auto isLoading = [&machine] {
        return machine.IsActiveExactly<CodeBase::BootstrapGameState>() ||
               machine.IsActiveExactly<CodeBase::LoadLevelState>();
    };
    Engine::World& world = driver.Game().GameWorld();
    // An ad on screen holds the game still: it is closed wherever the wait finds one.
    if (!driver.WaitUntil([&] { return !CloseAnyAd(world) && progress.HasRecords() && !isLoading(); }, LoadLimit)) {
        throw Engine::Error("the game was still loading after {} s (state is {})", LoadLimit,
                            machine.ActiveStateName());
    }
    if (isScene) {
        const auto levels = services.Resolve<CodeBase::IConfigsService>().GetConfig<CodeBase::LevelsConfig>();
        if (!levels) throw Engine::Error("the game has no levels list");
        MakeOnlyLevel(*levels, progress.PlayerProgress().CurrentLevelNumber.Value(), arguments.Text(0));
    }
    const Engine::Tracked owner;
    machine.OnEnter.Add(&owner, [&progress, level] {
        if (level == 0) return;
        progress.PlayerProgress().CurrentLevelNumber.SetValue(level);
        progress.SavePlayerProgress();
    });
    services.Resolve<CodeBase::IUIMediator>().CloseCurrentMenu(true);
    machine.Enter<CodeBase::LoadLevelState>();
    machine.OnEnter.RemoveAll(&owner);
    if (!driver.WaitUntil([&] { return !CloseAnyAd(world) && CanBePlayed(machine); }, LoadLimit)) {
        throw Engine::Error("{} did not load within {} s (state is {})",
                            isScene ? arguments.Text(0) : fmt::format("level {}", level), LoadLimit,
                            machine.ActiveStateName());
    }
}

const Registration registration{
    {"level", "level N | level SCENE (a listed level, or a scene such as scenes/LavaCourse played as the level)",
     &Level}};

}  // namespace

}  // namespace Play
