#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasMesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class CanvasGraphic;
class CanvasRect;
struct Screen;

/// The root of a tree of canvas rectangles, or a sub-canvas inside one that sorts on its own. On the screen it
/// scales `ReferenceSize` into the safe area, keeping the whole reference in view, and its world space is screen
/// pixels; in the world it sits where its object does, at 100 canvas units to a world unit, drawn through the main
/// camera. Its object needs a `CanvasRect`.
class Canvas final : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    /// The canvas units that fit the screen's safe area at the least.
    Vec2 ReferenceSize{540, 960};
    bool IsInWorld = false;
    /// Canvases draw, and take presses, in rising order; a sub-canvas keeps its parent's unless this is set.
    bool OverrideSorting = false;
    int SortOrder = 0;

    /// Screen pixels to a canvas unit, for a canvas on the screen.
    float ScaleFactor() const;
    bool IsRoot() const;
    /// The order it draws in: its own when it sorts alone, else that of the canvas above it.
    int EffectiveOrder() const;

    /// Sizes a root to the screen and runs the layout groups, then places every rectangle.
    void UpdateLayout();
    /// Fills its mesh, and those of sub-canvases that do not sort alone, with what is drawn, back to front.
    const CanvasMesh& BuildMesh();
    /// Its graphics in drawing order, the topmost last, leaving out those of sub-canvases that sort alone.
    std::vector<CanvasGraphic*> Graphics() const;

    /// The enabled canvases that sort alone, in the order in which they draw.
    static std::vector<Canvas*> Sorted();

private:
    void WhenCreated() override;
    void FitScreen(const Screen& screen);

    CanvasMesh _mesh;
};

}  // namespace Engine
