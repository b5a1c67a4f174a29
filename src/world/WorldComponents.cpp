#include "world/WorldComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "world/feedback/EffectDestroyer.h"
#include "world/feedback/SoundsService.h"

namespace CodeBase {

void RegisterWorldComponents(Engine::ComponentTypes& types) {
    types.Add<SoundsService>();
    types.Add<EffectDestroyer>();
}

}  // namespace CodeBase
