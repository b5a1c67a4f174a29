/*
 * Enters the UI's component types in the engine's registry: those of flying items, popups, windows
 * and the camera directly, those of buttons and widgets through their own functions. A new
 * component type has to be added along one of these paths.
 */
#include "ui/UIComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/UICamera.h"
#include "ui/buttons/ButtonComponents.h"
#include "ui/flying/FlyingItem.h"
#include "ui/flying/UIFlyingItems.h"
#include "ui/popups/PopupMessage.h"
#include "ui/widgets/UIWidgetsComponents.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowAnimations.h"
#include "ui/windows/UIWindowClosers.h"

namespace CodeBase {

void RegisterUIComponents(Engine::ComponentTypes& types) {
    types.Add<FlyingItem, UIFlyingItems, PopupMessage>();
    RegisterButtonComponents(types);
    RegisterUIWidgetsComponents(types);
    types.Add<UICamera, UIWindow, UIWindowAnimations, UIWindowCloser, UIWindowCloseObjectsDestroyer,
              UIShadowsDisabler>();
}

}  // namespace CodeBase
