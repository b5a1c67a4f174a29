/*
 * Draws particle systems that lie below a canvas into that canvas's mesh. It walks up the nested
 * canvases to decide which one a system belongs to, then appends a fresh snapshot of the system to
 * it.
 */
#include "engine/particles/CanvasParticles.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// The canvas whose mesh holds what is drawn below it: the nearest that sorts alone.
const Canvas* MeshOwner(const Object& object) {
    const Canvas* canvas = object.FindInParent<Canvas>();
    while (canvas && !canvas->IsRoot() && !canvas->OverrideSorting) {
        // Going on from the parent keeps the search from finding the same canvas again.
        canvas = canvas->Self().Parent()->FindInParent<Canvas>();
    }
    return canvas;
}

}  // namespace

bool IsOnScreenCanvas(const Object& object) {
    const Canvas* canvas = object.FindInParent<Canvas>();
    while (canvas && !canvas->IsRoot()) canvas = canvas->Self().Parent()->FindInParent<Canvas>();
    // The outermost canvas decides, whatever the sorting of those between; without a canvas the
    // answer is false.
    return canvas && !canvas->IsInWorld;
}

void AppendParticles(const Canvas& canvas, CanvasMesh& mesh) {
    const Screen& screen = World::Current().Services().Resolve<Screen>();
    const Rect whole{{0, 0}, screen.Size()};
    for (ParticleSystem* system : canvas.Self().FindAllInChildren<ParticleSystem>()) {
        // The search also reaches systems under nested canvases that own a mesh, which would
        // otherwise be drawn twice.
        if (!system->IsActiveAndEnabled() || MeshOwner(system->Self()) != &canvas) continue;
        // Passing true also makes the system's own DrawnMesh return null.
        AppendToCanvas(system->Gather(true), whole, mesh);
    }
}

}  // namespace Engine
