#include "ui/buttons/ButtonComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/buttons/AdvancedButtonRV.h"
#include "ui/buttons/AdvancedToggle.h"

namespace CodeBase {

void RegisterButtonComponents(Engine::ComponentTypes& types) {
    types.Add<BaseButton, AdvancedButton, AdvancedToggle, AdvancedButtonRV>();
}

}  // namespace CodeBase
