#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Canvas;
class CanvasGraphic;
class Object;

/// A graphic as its canvas sees it, with what the groups and masks above it make of it.
struct CanvasVisit {
    CanvasGraphic* Graphic = nullptr;
    float Alpha = 1;
    Rect Clip;  ///< Screen pixels.
    bool BlocksPointers = true;
    bool Interactable = true;
};

/// The live graphics of a canvas in drawing order, the topmost last, leaving out sub-canvases that sort alone.
std::vector<CanvasVisit> VisitGraphics(const Canvas& canvas);

/// Whether the groups above an object, and on it, let it be told of presses.
bool IsInteractable(const Object& object);

}  // namespace Engine
