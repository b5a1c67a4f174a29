#include "ui/UIComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/flying/FlyingItem.h"
#include "ui/flying/UIFlyingItems.h"
#include "ui/popups/PopupMessage.h"
#include "ui/widgets/UIWidgetsComponents.h"

namespace CodeBase {

void RegisterUIComponents(Engine::ComponentTypes& types) {
    types.Add<FlyingItem, UIFlyingItems, PopupMessage>();
    RegisterUIWidgetsComponents(types);
}

}  // namespace CodeBase
