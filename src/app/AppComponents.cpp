/*
 * Takes the world's one type table through the registration function of one folder after another,
 * this folder's own last, and then installs the local services on the world itself.
 */
#include "app/AppComponents.h"

#include "app/BootstrapInstaller.h"
#include "app/GameReport.h"
#include "app/services/LoadingCurtain.h"
#include "app/services/RoutineRunner.h"
#include "character/CharacterComponents.h"
#include "common/CommonComponents.h"
#include "core/CoreComponents.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "menus/MenusComponents.h"
#include "sdk/SdkComponents.h"
#include "sdk/services/OutsideServices.h"
#include "ui/UIComponents.h"
#include "world/WorldComponents.h"

namespace CodeBase {

// The types of this folder that content can name; a new component class here needs its own line,
// as nothing else in the function finds it.
void RegisterAppComponents(Engine::ComponentTypes& types) {
    types.Add<BootstrapInstaller>();
    types.Add<GameEntryPoint>();
    types.Add<GameReport>();
    types.Add<SceneInstaller>();
    types.Add<RoutineRunner>();
    types.Add<LoadingCurtain>();
}

void InstallGame(Engine::World& world) {
    RegisterCommonComponents(world.Types());
    RegisterCoreComponents(world.Types());
    RegisterUIComponents(world.Types());
    RegisterCharacterComponents(world.Types());
    RegisterWorldComponents(world.Types());
    Halvoro::RegisterSdkComponents(world.Types());
    RegisterMenusComponents(world.Types());
    RegisterAppComponents(world.Types());
    Halvoro::InstallLocalServices(world);
}

}  // namespace CodeBase
