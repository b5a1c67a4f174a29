/*
 * Turns the active cameras and renderers of the loaded scenes into calls on `Gpu`. `Draw`,
 * `Capture` and `RenderToTexture` differ in target, size and cameras, and meet in `DrawFrame`,
 * which runs `DrawCamera` for each camera between `BeginFrame` and `Finish`, then lays any
 * canvases on top. `DrawCamera` culls and sorts through `Visible`, then keeps a fixed order:
 * shadows, background, static batches, renderers, outlines. The GPU side is made on demand by
 * `Warm`, so culling and sorting work without it.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Error.h"
#include "engine/base/StableSort.h"
#include "engine/canvas/CanvasMesh.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Gpu.h"
#include "engine/render/Looks.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatches.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// A box is out once it lies wholly behind one plane: the extents projected on the normal are the
// farthest it reaches towards the inside. With normal (1, 0, 0), w 5 and centre x -7, an x extent
// of 1 gives -1 and is culled, 3 gives 1 and stays. A box near a corner of the view may pass
// though nothing of it shows.
bool IsInside(const std::array<Vec4, 6>& planes, const Bounds& bounds) {
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        if (glm::dot(normal, bounds.Center) + plane.w + glm::dot(glm::abs(normal), bounds.Extents) < 0) return false;
    }
    return true;
}

// The first active environment found wins; null tells `DrawCamera` to use default values.
Environment* FindEnvironment() {
    for (Environment* environment : World::Current().AllScenes().FindAll<Environment>()) {
        if (environment->IsActiveAndEnabled()) return environment;
    }
    return nullptr;
}

}  // namespace

Graphics::Graphics() : _batches(std::make_unique<StaticBatches>()) {}

Graphics::~Graphics() = default;

// Does nothing while a GPU side exists, so each path that draws can call it first. After
// `ReleaseGpu` the next call builds everything anew.
void Graphics::Warm() {
    if (_gpu) return;
    _gpu = std::make_unique<Gpu>();
    _gpu->Warm();
}

void Graphics::ReleaseGpu() { _gpu.reset(); }

std::vector<Camera*> Graphics::Cameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : World::Current().AllScenes().FindAll<Camera>()) {
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    }
    // Stable, so cameras of equal depth keep the order they were found in.
    StableSort(cameras, [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    return cameras;
}

std::vector<Renderer*> Graphics::Visible(const Camera& camera) const {
    const std::array<Vec4, 6> planes = camera.FrustumPlanes();
    std::vector<Renderer*> opaque;
    std::vector<Renderer*> blended;
    for (Renderer* renderer : World::Current().AllScenes().FindAll<Renderer>()) {
        if (!renderer->IsActiveAndEnabled() || !camera.CullingMask.Contains(renderer->Self().Layer())) continue;
        if (!IsInside(planes, renderer->WorldBounds())) continue;
        (LookOf(*renderer, nullptr, Globals).Blend == Blending::Opaque ? opaque : blended).push_back(renderer);
    }
    // Sorting by the material's address puts users of one material side by side; `std::less` gives
    // unrelated pointers a consistent order, which a plain `<` does not promise.
    StableSort(opaque, [](const Renderer* a, const Renderer* b) {
        return std::less<const Material*>{}(&MaterialOf(*a), &MaterialOf(*b));
    });
    const Vec3 eye = camera.Self().Position();
    const Vec3 forward = camera.Self().Forward();
    // `SortingOrder` decides first, and only ties fall to distance along the view: of two at 10
    // and 4 units ahead, the one at 10 comes first, so the nearer blends over it.
    StableSort(blended, [&](const Renderer* a, const Renderer* b) {
        if (a->SortingOrder != b->SortingOrder) return a->SortingOrder < b->SortingOrder;
        return glm::dot(a->WorldBounds().Center - eye, forward) > glm::dot(b->WorldBounds().Center - eye, forward);
    });
    // Opaque before blended is a rule that `DrawCamera` relies on to know when the depth is
    // complete.
    opaque.insert(opaque.end(), blended.begin(), blended.end());
    return opaque;
}

void Graphics::Draw() {
    const Screen& screen = World::Current().Services().Resolve<Screen>();
    DrawFrame(0, screen.Width, screen.Height, Cameras(), true);
}

Bitmap Graphics::Capture() {
    Warm();
    const Screen& screen = World::Current().Services().Resolve<Screen>();
    const unsigned target = Gpu::CreateTarget(screen.Width, screen.Height);
    DrawFrame(target, screen.Width, screen.Height, Cameras(), true);
    Bitmap picture = Gpu::ReadPixels(target, screen.Width, screen.Height);
    Gpu::DeleteTarget(target);
    return picture;
}

std::shared_ptr<Texture> Graphics::RenderToTexture(Camera& camera, int width, int height) {
    Warm();
    // The texture can differ from the size asked for: 0 becomes 1 and 5000 becomes 4096.
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    // The camera's conversions follow the screen, so the screen is the texture's for as long as it draws.
    Screen& screen = World::Current().Services().Resolve<Screen>();
    const Screen kept = screen;
    screen.Width = width;
    screen.Height = height;
    const unsigned target = Gpu::CreateTarget(width, height);
    DrawFrame(target, width, height, {&camera}, false);
    Bitmap picture = Gpu::ReadPixels(target, width, height);
    Gpu::DeleteTarget(target);
    screen = kept;
    return Texture::FromBitmap(std::move(picture));
}

bool Graphics::HasDepthTexture() const { return _gpu && _gpu->HasDepthTexture(); }

std::vector<float> Graphics::ReadDepth() {
    if (!HasDepthTexture()) return {};
    return _gpu->ReadDepth();
}

void Graphics::Blit(const Material& material, const std::shared_ptr<Texture>& destination, int pass) {
    if (pass != 0) throw Error("A material draws in one pass, 0, not {}", pass);
    if (destination->Width() == 0 || destination->Height() == 0) return;
    Warm();
    const Color tint = material.Properties.FindColor("_Color").value_or(Color::White());
    // The right side runs before `EditPixels`, so the destination's old pixels can serve as the
    // picture to blend over and are replaced only afterwards.
    destination->EditPixels() = _gpu->Blit(material.GetTexture("_MainTex"), tint, material.Blending, destination,
                                           destination->Width(), destination->Height());
    destination->Touch();
}

void Graphics::DrawFrame(unsigned target, int width, int height, const std::vector<Camera*>& cameras,
                         bool withCanvases) {
    Warm();
    // Captures and icons pass through here too, so `LastFrame` tells of whichever picture was
    // drawn last.
    _stats = {};
    _gpu->BeginFrame(width, height);
    for (Camera* camera : cameras) DrawCamera(*camera);
    _gpu->Finish(target);
    if (withCanvases) {
        // Sorts a copy of the pointers, leaving `CanvasMeshes` in the order it was filled.
        std::vector<const CanvasMesh*> canvases = CanvasMeshes;
        StableSort(canvases, [](const CanvasMesh* a, const CanvasMesh* b) { return a->SortOrder < b->SortOrder; });
        for (const CanvasMesh* canvas : canvases) _gpu->DrawCanvas(*canvas, Vec2(width, height));
        if (Overlay) _gpu->DrawCanvas(*Overlay, Vec2(width, height));
    }
    _stats.Draws = _gpu->Draws();
    _stats.Triangles = _gpu->Triangles();
}

void Graphics::DrawCamera(Camera& camera) {
    const Environment* environment = FindEnvironment();
    const Environment defaults;
    // Refers to one of two objects that both outlive this call, so nothing below has to ask
    // whether an environment exists, except where the sky is chosen.
    const Environment& air = environment ? *environment : defaults;
    const Vec3 sun = environment ? environment->SunDirection() : defaults.SunDirection();

    const std::vector<Renderer*> visible = Visible(camera);
    for (Renderer* renderer : World::Current().AllScenes().FindAll<Renderer>()) {
        if (renderer->IsActiveAndEnabled() && camera.CullingMask.Contains(renderer->Self().Layer())) ++_stats.Culled;
    }
    // Active renderers on the camera's layers less the visible ones: 12 less 9 adds 3. The sum
    // runs over all cameras of the frame, so a renderer that two of them cull counts twice.
    _stats.Culled -= static_cast<int>(visible.size());

    ViewLight light;
    light.ViewProjection = camera.ViewProjection();
    light.Eye = camera.Self().Position();
    light.SunDirection = sun;
    light.SunColor = air.SunColor;
    light.SkyFill = air.SkyFill;
    light.RimColor = air.RimColor;
    light.RimStrength = air.RimStrength;
    light.FogColor = air.Horizon;
    light.Fog = {air.FogStart, air.FogEnd};
    light.Time = World::Current().FrameClock().Time();
    light.ShadowSoftness = air.ShadowSoftness;

    // The shadow map covers a box around the middle of what the camera sees nearby, and only what casts.
    const float reach = std::max(1.0f, Globals.FindFloat("_GlobalShadowDistance").value_or(ShadowDistance));
    const Vec3 focus = light.Eye + camera.Self().Forward() * (reach * 0.5f);
    // With a reach of 40 the focus is 20 units ahead and the radius 24, so along a view at right
    // angles to the sun the box runs from 4 behind the eye to 44 ahead. The light stands 72 from
    // the focus, and its depth range ends at 144.
    const float radius = reach * 0.6f;
    // `lookAt` needs an up axis that is not parallel to its line of sight, so a sun almost
    // straight above or below switches to `Forward`.
    const Mat4 lightView =
        glm::lookAt(focus + sun * (radius * 3), focus, std::abs(sun.y) > 0.99f ? Axis::Forward : Axis::Up);
    const Mat4 lightProjection = glm::ortho(-radius, radius, -radius, radius, 0.1f, radius * 6);
    light.LightMatrix = lightProjection * lightView;
    // Must come before the loops below, which read `Batches` and skip what `IsBatched` reports.
    _batches->Update(environment, Globals);
    // Treats the box as a sphere as wide as its diagonal, which holds however the light is turned:
    // with radius 24 and size 2, a centre up to 26 off the middle passes. Depth is not tested.
    const auto isInLight = [&](const Bounds& bounds) {
        const Vec3 inLight = Vec3(lightView * Vec4(bounds.Center, 1));
        const float size = glm::length(bounds.Extents);
        return std::abs(inLight.x) <= radius + size && std::abs(inLight.y) <= radius + size;
    };
    std::vector<const StaticBatches::Batch*> batchCasters;
    std::vector<Renderer*> casters;
    // Orthographic views gather no casters, so `HasShadows` stays false for them.
    if (!camera.IsOrthographic) {
        for (const StaticBatches::Batch& batch : _batches->Batches()) {
            if (batch.CastsShadows && camera.CullingMask.Contains(batch.Layer) && isInLight(batch.WorldBounds)) {
                batchCasters.push_back(&batch);
            }
        }
        for (Renderer* renderer : World::Current().AllScenes().FindAll<Renderer>()) {
            if (!renderer->IsActiveAndEnabled() || !renderer->CastsShadows) continue;
            // Batched renderers already cast through their merged mesh. The camera's planes are
            // not asked here, since something out of view can still throw its shadow into it.
            if (!camera.CullingMask.Contains(renderer->Self().Layer()) || StaticBatches::IsBatched(*renderer)) continue;
            if (!isInLight(renderer->WorldBounds())) continue;
            if (LookOf(*renderer, environment, Globals).Blend != Blending::Opaque) continue;
            casters.push_back(renderer);
        }
    }
    light.HasShadows = !casters.empty() || !batchCasters.empty();
    if (light.HasShadows) {
        _gpu->BeginShadows(light.LightMatrix);
        // Merged meshes are drawn with the identity matrix, here and in the surface pass, as their
        // vertices are already in world space.
        for (const StaticBatches::Batch* batch : batchCasters) _gpu->DrawShadowCaster(batch->Merged, Mat4(1));
        for (Renderer* caster : casters) {
            if (const Mesh* mesh = caster->DrawnMesh(camera)) _gpu->DrawShadowCaster(*mesh, caster->DrawMatrix(camera));
        }
        _gpu->EndShadows();
    }

    _gpu->SetViewport(camera.PixelRect());
    switch (camera.Clear) {
        case CameraClear::Sky:
            if (environment) {
                _gpu->DrawSky(light.ViewProjection, air.SkyTop, air.Horizon, sun, air.SunColor);
            } else {
                _gpu->ClearColor(camera.Background);
            }
            break;
        case CameraClear::SolidColor: _gpu->ClearColor(camera.Background); break;
        case CameraClear::DepthOnly: _gpu->ClearDepth(); break;
        case CameraClear::Nothing: break;
    }

    _gpu->BeginSurfaces(light);
    const std::array<Vec4, 6> planes = camera.FrustumPlanes();
    for (const StaticBatches::Batch& batch : _batches->Batches()) {
        if (camera.CullingMask.Contains(batch.Layer) && IsInside(planes, batch.WorldBounds)) {
            _gpu->DrawSurface(batch.Merged, Mat4(1), batch.Look);
        }
    }
    // Outlines go after every surface, so that their back colours know what hides them.
    std::vector<std::pair<Renderer*, const Outline*>> outlined;
    // Starting out true for a camera without `DepthTexture` turns `keepDepth` into a no-op;
    // otherwise it runs once in this view.
    bool keptDepth = !camera.DepthTexture;
    const auto keepDepth = [&] {
        if (keptDepth) return;
        keptDepth = true;
        _gpu->KeepDepth({camera.Near, camera.Far}, camera.IsOrthographic);
    };
    for (Renderer* renderer : visible) {
        // The visible list holds the opaque surfaces first: the depth is whole at the first blended one.
        if (!keptDepth && LookOf(*renderer, nullptr, Globals).Blend != Blending::Opaque) keepDepth();
        if (StaticBatches::IsBatched(*renderer)) continue;
        const Mesh* mesh = renderer->DrawnMesh(camera);
        if (!mesh) continue;
        const Mat4 model = renderer->DrawMatrix(camera);
        // Each run of indices gets the look of the material with its own number; with a single
        // material, or no runs, one draw covers the whole mesh.
        if (renderer->MaterialCount() > 1 && !mesh->SubMeshes.empty()) {
            for (std::size_t i = 0; i < mesh->SubMeshes.size(); ++i) {
                const int index = static_cast<int>(i);
                _gpu->DrawSurface(*mesh, model, LookOf(*renderer, environment, Globals, index), mesh->SubMeshes[i]);
            }
        } else {
            _gpu->DrawSurface(*mesh, model, LookOf(*renderer, environment, Globals));
        }
        const Outline* outline = renderer->Self().Find<Outline>();
        if (outline && outline->IsVisible()) outlined.emplace_back(renderer, outline);
    }
    // Covers a view in which no blended surface came up; does nothing if the depth was kept in the
    // loop.
    keepDepth();
    for (const auto& [renderer, outline] : outlined) {
        const OutlineLook look{outline->Tint, outline->BackTint, outline->FrontFill, outline->BackFill, outline->Width};
        // The mesh is dereferenced unchecked because a renderer joins `outlined` only after its
        // mesh was found and drawn.
        _gpu->DrawOutline(*renderer->DrawnMesh(camera), renderer->DrawMatrix(camera), look);
    }
}

}  // namespace Engine
