/*
 * Appends the object behind each canvas hit that has a graphic, keeping the engine's order and the
 * results already there.
 */
#include "core/input/CanvasUIRaycaster.h"

#include "engine/canvas/CanvasGraphic.h"
#include "engine/canvas/CanvasPointers.h"

namespace CodeBase {

void CanvasUIRaycaster::RaycastAll(Engine::Vec2 screenPoint, std::vector<UIRaycastHit>& results) {
    for (const Engine::CanvasHit& hit : Engine::RaycastCanvases(screenPoint)) {
        if (hit.Graphic) results.push_back({&hit.Graphic->Self()});
    }
}

}  // namespace CodeBase
