/*
 * Fills a world with the engine's systems and component types in one pass. Systems are added
 * directly or through each module's own register function, and the console comes last because it
 * is built from services of the same world.
 */
#include "engine/Modules.h"

#include "engine/audio/AudioModule.h"
#include "engine/camera/CameraModule.h"
#include "engine/canvas/CanvasModule.h"
#include "engine/debug/Console.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/Pointer.h"
#include "engine/particles/ParticlesModule.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderComponents.h"
#include "engine/rig/RigModule.h"
#include "engine/scene/World.h"
#include "engine/spline/SplineModule.h"

namespace Engine {

void InstallModules(World& world) {
    world.AddSystem<Screen>();
    world.AddSystem<Pointers>();
    RegisterInput(world);
    RegisterAudio(world);
    RegisterRenderComponents(world);
    RegisterCameraComponents(world);
    RegisterCanvasComponents(world);
    RegisterRigComponents(world);
    RegisterSplineComponents(world);
    RegisterPhysicsComponents(world);
    RegisterParticleComponents(world);
    // Input, pointers and screen are resolved while this call's arguments are evaluated, so they
    // must be available before it runs.
    world.AddSystem<Console>(world, world.Services().Resolve<Input>(), world.Services().Resolve<Pointers>(),
                             world.Services().Resolve<Screen>());
}

}  // namespace Engine
