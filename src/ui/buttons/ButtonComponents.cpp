/*
 * Puts the button, toggle and add-on components into the engine's type registry, so that content
 * can name them.
 */
#include "ui/buttons/ButtonComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/buttons/AdvancedButtonRV.h"
#include "ui/buttons/AdvancedToggle.h"
#include "ui/buttons/ButtonAddOns.h"
#include "ui/buttons/ColorAddOns.h"
#include "ui/buttons/ToggleAddOns.h"

namespace CodeBase {

void RegisterButtonComponents(Engine::ComponentTypes& types) {
    types.Add<BaseButton, AdvancedButton, AdvancedToggle, AdvancedButtonRV>();
    // ColorAddOn is not added, since it is only the base of the colour types, which take its
    // fields in through Include.
    types.Add<AdvancedButtonColor, AdvancedButtonColorToggle, AdvancedToggleColor, AdvancedButtonPress,
              AdvancedButtonScale, AdvancedButtonShinyActivator, AdvancedButtonSoundsAndVibro,
              AdvancedButtonWindowCloser>();
    types.Add<AdvancedToggleScale, AdvancedToggleObjectsActivator, AdvancedToggleSpriteSwitcher,
              AdvancedToggleOverrideSorting>();
}

}  // namespace CodeBase
