#include "ui/UIComponents.h"

#include "engine/scene/ComponentTypes.h"

namespace CodeBase {

void RegisterUIComponents(Engine::ComponentTypes& types) { static_cast<void>(types); }

}  // namespace CodeBase
