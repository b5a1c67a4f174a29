#include "engine/spline/SplineModule.h"

#include "engine/scene/World.h"
#include "engine/spline/Spline.h"

namespace Engine {

void RegisterSplineComponents(World& world) { world.Types().Add<Spline>(); }

}  // namespace Engine
