#pragma once

#include <vector>

#include "engine/scene/System.h"

namespace Engine {

struct CanvasMesh;

/// What is drawn each frame, gathered without a GPU: the cameras and renderers of the loaded scenes, then the
/// canvases over them. The application asks it to draw after each frame when there is a display.
class Graphics final : public System {
public:
    Graphics();
    ~Graphics() override;

    /// Draws every camera in rising depth, then the canvas meshes; needs the display's GL context to be current.
    void Draw();

    /// Filled by the canvases in the layout phase, each frame anew; they own the meshes.
    std::vector<const CanvasMesh*> CanvasMeshes;
};

}  // namespace Engine
