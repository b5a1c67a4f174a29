#include "menus/MenusComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "menus/hud/HUDInfo.h"
#include "menus/loading/LoadingMenuProgressUpdater.h"
#include "menus/main/MainMenuPlayButton.h"

namespace CodeBase {

void RegisterMenusComponents(Engine::ComponentTypes& types) {
    types.Add<HUDInfo, LoadingMenuProgressUpdater, MainMenuPlayButton>();
}

}  // namespace CodeBase
