/*
 * Adds the spline curve and its tube mesh to a world's component types.
 */
#include "engine/spline/SplineModule.h"

#include "engine/scene/World.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"

namespace Engine {

void RegisterSplineComponents(World& world) { world.Types().Add<Spline, SplineMesh>(); }

}  // namespace Engine
