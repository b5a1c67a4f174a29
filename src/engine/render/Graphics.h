#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/System.h"

namespace Engine {

struct CanvasMesh;
class Camera;
class Gpu;
class Renderer;
class StaticBatches;

/// What one call of `Draw` cost.
struct DrawStats {
    int Draws = 0;
    int Triangles = 0;
    int Culled = 0;  ///< Renderers left out because no camera that shows their layer could see them.
};

/// What is drawn each frame, gathered without a GPU: the cameras and renderers of the loaded scenes, then the
/// canvases over them. The application asks it to draw after each frame when there is a display.
class Graphics final : public System {
public:
    Graphics();
    ~Graphics() override;

    /// Draws every camera in rising depth, then the canvas meshes; needs the display's GL context to be current.
    void Draw();
    /// Draws the frame as `Draw` does, into memory rather than to the window.
    Bitmap Capture();
    /// What one camera sees, alone and without the canvases, drawn into a new texture: for icons.
    std::shared_ptr<Texture> RenderToTexture(Camera& camera, int width, int height);
    /// Draws the material's "_MainTex" (white when it has none) times its "_Color" over the whole of `destination`,
    /// through one quad whose texture coordinates run 0..1 from the bottom left, and keeps the pixels there. An
    /// opaque material replaces what was there, a blended one draws over it. A material draws in one pass, 0: any
    /// other is an `Error`. Needs the display's GL context to be current.
    void Blit(const Material& material, const std::shared_ptr<Texture>& destination, int pass = 0);
    /// Whether a camera with `DepthTexture` has drawn: only then is the depth texture made.
    bool HasDepthTexture() const;
    /// The depth the last such camera kept, as distances along its view in world units, rows from the top, the size
    /// of the frame; its far distance where nothing opaque was drawn. Empty when no camera kept one. Needs the
    /// display's GL context to be current.
    std::vector<float> ReadDepth();
    /// Compiles the shaders now, while loading, rather than at their first use in play.
    void Warm();
    /// Lets go of everything on the GPU; call it while the context is still current.
    void ReleaseGpu();

    /// The enabled cameras of the loaded scenes in the order they draw.
    static std::vector<Camera*> Cameras();
    /// What a camera draws, without a GPU: the enabled renderers of its layers inside its view, opaque ones
    /// grouped by material, then blended ones from the back to the front.
    std::vector<Renderer*> Visible(const Camera& camera) const;

    const DrawStats& LastFrame() const { return _stats; }

    /// Filled by the canvases in the layout phase, each frame anew; they own the meshes.
    std::vector<const CanvasMesh*> CanvasMeshes;
    /// Drawn over the canvases, when set: the developer's console.
    const CanvasMesh* Overlay = nullptr;
    /// Values that every material sees, such as "_GlobalShadowDistance": how far from the camera shadows reach.
    PropertyBlock Globals;
    /// How far from the camera shadows reach when `Globals` says nothing of it; the quality setting of shadows.
    float ShadowDistance = 40;

private:
    void DrawFrame(unsigned target, int width, int height, const std::vector<Camera*>& cameras, bool withCanvases);
    void DrawCamera(Camera& camera);

    std::unique_ptr<Gpu> _gpu;
    std::unique_ptr<StaticBatches> _batches;
    DrawStats _stats;
};

}  // namespace Engine
