/*
 * Adds the rig to the world as a system, runs its update in the cameras phase and registers the
 * component types it works with.
 */
#include "engine/camera/CameraModule.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/World.h"

namespace Engine {

void RegisterCameraComponents(World& world) {
    CameraRig& rig = world.AddSystem<CameraRig>();
    world.At(Phase::Cameras).Add(&rig, &CameraRig::Update);
    world.Types().Add<VirtualCamera, TargetGroup, CameraBrain>();
}

}  // namespace Engine
