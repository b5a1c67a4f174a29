#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

struct CanvasMesh;
class Texture;
struct Bitmap;

/// How one surface is drawn, with the material, the renderer's block and the globals already worked out.
struct SurfaceLook {
    Shading Shade = Shading::Lit;
    Blending Blend = Blending::Opaque;
    Color Base = Color::White();
    Color Dark;
    Color ShadowLight;
    Color ShadowDark;
    Color Emission = Color::Clear();
    Color Specular = Color::Clear();  ///< A highlight where the sun glints; clear for none.
    std::shared_ptr<const Texture> Image;
    bool ReceivesShadows = true;
};

/// What every surface of one camera's view shares.
struct OutlineLook {
    Color Front;
    Color Back;
    Color FrontFill;
    Color BackFill;
    float Width = 0;  ///< World units out from the surface.
};

struct ViewLight {
    Mat4 ViewProjection{1};
    Mat4 LightMatrix{1};  ///< World to the shadow map's clip space.
    Vec3 Eye{0};
    Vec3 SunDirection{0, 1, 0};
    Color SunColor = Color::White();
    Color SkyFill = Color::White();
    Color RimColor = Color::White();
    float RimStrength = 0;
    Color FogColor = Color::White();
    Vec2 Fog{1000, 2000};  ///< Start and end, in world units from the eye.
    float Time = 0;
    bool HasShadows = false;
    float ShadowSoftness = 1;
};

/// The GL side of drawing: shaders, buffers, textures and render targets. Every call needs the display's context
/// to be current. Uploads are cached by a mesh's id and a texture's version, and let go when unused for a while.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    static constexpr int ShadowMapSize = 1024;

    /// Draws once with every shader into a tiny picture: drivers finish compiling at a shader's first draw.
    void Warm();

    /// Starts a frame of the given size in pixels, drawn into `target` (0 for the window) by `Finish`.
    void BeginFrame(int width, int height);
    void Finish(unsigned target);

    void SetViewport(Rect pixels);
    void ClearColor(Color color);
    void ClearDepth();
    void DrawSky(const Mat4& viewProjection, Color top, Color horizon, Vec3 sun, Color sunColor);

    void BeginShadows(const Mat4& lightViewProjection);
    void DrawShadowCaster(const Mesh& mesh, const Mat4& model);
    void EndShadows();

    void BeginSurfaces(const ViewLight& light);
    /// Copies the depth drawn so far into the depth texture, for the surfaces drawn after it in this view; `nearFar`
    /// and `orthographic` are the view's, which a shader needs to turn the texture into distances. The texture is
    /// made at the first call and follows the frame's size.
    void KeepDepth(Vec2 nearFar, bool orthographic);
    /// Whether any view has kept its depth since the GPU was made.
    bool HasDepthTexture() const { return _depthTexture != 0; }
    /// The distances along the view of the depth kept last, in world units, rows from the top; the far distance where
    /// nothing was drawn. Empty when no view has kept one.
    std::vector<float> ReadDepth();
    /// Draws the whole mesh, or one run of its indices.
    void DrawSurface(const Mesh& mesh, const Mat4& model, const SurfaceLook& look, SubMesh part = {});
    /// Over a mesh already drawn: its fills where it is seen (front) and where something hides it (back), then a
    /// band around its silhouette, outside it, in the front or back colour. Clear colours draw nothing.
    void DrawOutline(const Mesh& mesh, const Mat4& model, const OutlineLook& outline);

    void DrawCanvas(const CanvasMesh& canvas, Vec2 screen);

    /// A picture of `width` by `height` pixels: `image` (white when null) drawn over all of it through one quad whose
    /// texture coordinates run 0..1 from the bottom left, times `tint`. Unless opaque, it is blended over `under`,
    /// which is stretched to fit; an opaque draw replaces everything.
    Bitmap Blit(const std::shared_ptr<const Texture>& image, Color tint, Blending blending,
                const std::shared_ptr<const Texture>& under, int width, int height);

    /// An offscreen picture to `Finish` into; give it back with `DeleteTarget`.
    static unsigned CreateTarget(int width, int height);
    static void DeleteTarget(unsigned framebuffer);
    /// Reads the finished picture of a target of that size, rows from the top.
    static Bitmap ReadPixels(unsigned framebuffer, int width, int height);

    int Draws() const { return _draws; }
    int Triangles() const { return _triangles; }

private:
    struct Program;
    struct Buffers;
    struct Image;

    Buffers& Upload(const Mesh& mesh);
    unsigned Upload(const std::shared_ptr<const Texture>& texture);
    void SetSurfaceUniforms(const SurfaceLook& look, float inflate);
    void DrawIndexed(const Buffers& buffers, SubMesh part = {});

    std::unique_ptr<Program> _surface;
    std::unique_ptr<Program> _depth;
    std::unique_ptr<Program> _sky;
    std::unique_ptr<Program> _smoothing;
    std::unique_ptr<Program> _canvas;
    std::unique_ptr<Program> _blit;
    std::unique_ptr<Program> _depthReader;
    std::unordered_map<std::uint64_t, Buffers> _meshes;
    std::unordered_map<const Texture*, Image> _textures;
    unsigned _emptyVertexArray = 0;
    unsigned _canvasArray = 0;
    unsigned _canvasVertices = 0;
    unsigned _canvasIndices = 0;
    unsigned _blitArray = 0;
    unsigned _blitVertices = 0;
    unsigned _white = 0;
    unsigned _sceneFramebuffer = 0;
    unsigned _sceneColor = 0;
    unsigned _sceneDepth = 0;
    unsigned _shadowFramebuffer = 0;
    unsigned _shadowMap = 0;
    unsigned _depthFramebuffer = 0;
    unsigned _depthTexture = 0;
    int _depthWidth = 0;
    int _depthHeight = 0;
    Vec4 _depthParameters{0};  ///< Near, far, 1 when orthographic, 1 when the current view kept its depth.
    int _width = 0;
    int _height = 0;
    int _frame = 0;
    int _draws = 0;
    int _triangles = 0;
    Mat4 _lightViewProjection{1};
    ViewLight _light;
};

}  // namespace Engine
