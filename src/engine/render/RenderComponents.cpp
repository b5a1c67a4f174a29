/*
 * Registers eight component types with the given world, then adds the `Graphics` system to it.
 * `Renderer` is not among them, as it is abstract and its concrete kinds are listed instead; a new
 * kind of renderer needs its own line here.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"

namespace Engine {

void RegisterRenderComponents(World& world) {
    ComponentTypes& types = world.Types();
    types.Add<Camera>();
    types.Add<MeshShape>();
    types.Add<MeshRenderer>();
    types.Add<LineRenderer>();
    types.Add<TrailRenderer>();
    types.Add<SpriteRenderer>();
    types.Add<Outline>();
    types.Add<Environment>();
    world.AddSystem<Graphics>();
}

}  // namespace Engine
