/*
 * Keeps the enabled virtual cameras and brains, which add and remove themselves through their
 * enable and disable hooks. Each update moves the cameras first, so that the brains then choose
 * and blend with this frame's poses. The lists hold `Ref`s, so an entry destroyed during the
 * update is skipped.
 */
#include "engine/camera/CameraRig.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {

long CameraRig::Add(VirtualCamera& camera) {
    _cameras.emplace_back(&camera);
    // The number never goes down, so a camera that is enabled again ranks as the newest.
    return ++_enabled;
}

void CameraRig::Remove(const VirtualCamera& camera) {
    std::erase_if(_cameras, [&camera](const Ref<VirtualCamera>& each) { return each.Get() == &camera; });
}

void CameraRig::Add(CameraBrain& brain) { _brains.emplace_back(&brain); }

void CameraRig::Remove(const CameraBrain& brain) {
    std::erase_if(_brains, [&brain](const Ref<CameraBrain>& each) { return each.Get() == &brain; });
}

void CameraRig::Update() {
    const float seconds = Time().Delta();
    const Vec2 screen = World::Current().Services().Resolve<Screen>().Size();
    // A screen without height falls back to a square and avoids the division by zero.
    const float screenAspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
    // Copies, since a hook may enable or disable a camera meanwhile.
    const std::vector<Ref<CameraBrain>> brains = _brains;
    for (const Ref<VirtualCamera>& each : std::vector(_cameras)) {
        VirtualCamera* camera = each.Get();
        if (!camera) continue;
        // Framed for the screen part of the first brain that can show it.
        float aspect = screenAspect;
        for (const Ref<CameraBrain>& brain : brains) {
            const Camera* output = brain ? brain->Find<Camera>() : nullptr;
            if (output && brain->Shows(*camera)) {
                aspect = output->Aspect();
                break;
            }
        }
        // An exception is logged under this camera's name, and the remaining cameras still update.
        Guarded(each, [&] { camera->Update(seconds, aspect); });
    }
    for (const Ref<CameraBrain>& brain : brains) {
        // Tested at its turn, since an earlier update may have destroyed this brain.
        if (brain) Guarded(brain, [&] { brain->Update(seconds); });
    }
}

}  // namespace Engine
