#include "Commands.h"
#include "Driver.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/base/Error.h"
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

/// Waits for the boot and any load to end, then leaves the current state, so that its exit (a completed level's
/// advance) cannot undo the choice.
void Level(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(1, 1);
    const int level = static_cast<int>(arguments.Number(0, 1, 10000));
    Engine::Container& services = driver.Game().GameWorld().AllScenes().ProjectServices();
    auto& machine = services.Resolve<CodeBase::IGameStateMachine>();
    auto& progress = services.Resolve<CodeBase::IPersistentProgressService>();
    // A level switched to while the boot or a load is still under way would be torn down half built.
    const auto isLoading = [&machine] {
        return machine.IsActiveExactly<CodeBase::BootstrapGameState>() ||
               machine.IsActiveExactly<CodeBase::LoadLevelState>();
    };
    if (!driver.WaitUntil([&] { return progress.HasRecords() && !isLoading(); }, LoadLimit)) {
        throw Engine::Error("the game was still loading after {} s (state is {})", LoadLimit,
                            machine.ActiveStateName());
    }
    const Engine::Tracked owner;
    machine.OnEnter.Add(&owner, [&progress, level] {
        progress.PlayerProgress().CurrentLevelNumber.SetValue(level);
        progress.SavePlayerProgress();
    });
    services.Resolve<CodeBase::IUIMediator>().CloseCurrentMenu(true);
    machine.Enter<CodeBase::LoadLevelState>();
    machine.OnEnter.RemoveAll(&owner);
    if (!driver.WaitUntil([&machine] { return CanBePlayed(machine); }, LoadLimit)) {
        throw Engine::Error("level {} did not load within {} s (state is {})", level, LoadLimit,
                            machine.ActiveStateName());
    }
}

const Registration registration{{"level", "level N", &Level}};

}  // namespace

}  // namespace Play
