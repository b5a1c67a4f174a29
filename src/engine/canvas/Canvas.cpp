/*
 * Lays out a tree of canvas rectangles and flattens what it draws into one mesh of screen-space
 * triangles. `UpdateLayout` fits a root to the screen, lets the layout groups size and arrange
 * their children, then places the rectangles; `BuildMesh` reads the transforms this leaves, so it
 * belongs after it in a frame. `Sorted` picks the canvases that get a mesh of their own. The mesh
 * is a member that is refilled in place, so a reference handed out earlier shows the newest
 * contents.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/canvas/CanvasGraphic.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/Layouts.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Engine {

void Canvas::Describe(Fields<Canvas>& fields) {
    fields("ReferenceSize", &Canvas::ReferenceSize)("IsInWorld", &Canvas::IsInWorld)(
        "OverrideSorting", &Canvas::OverrideSorting)("SortOrder", &Canvas::SortOrder);
}

void Canvas::WhenCreated() {
    // A canvas in the world keeps 100 of its units to a world unit.
    if (IsInWorld && IsRoot()) Self().SetLocalScale(Vec3(0.01f));
    UpdateLayout();
}

// Asks from the parent upward, so that the canvas does not find itself.
bool Canvas::IsRoot() const {
    const Object* parent = Self().Parent();
    return !parent || !parent->FindInParent<Canvas>();
}

// Climbs until it meets a root or a canvas that overrides. A sub-canvas with `SortOrder` 5 and no
// override, under a root of order 2, yields 2.
int Canvas::EffectiveOrder() const {
    if (IsRoot() || OverrideSorting) return SortOrder;
    return Self().Parent()->GetInParent<Canvas>().EffectiveOrder();
}

float Canvas::ScaleFactor() const {
    const Screen* screen = World::Current().Services().TryResolve<Screen>();
    if (!screen || IsInWorld) return 1;
    const Vec2 safe = screen->SafeArea().Size();
    // The smaller ratio keeps the whole reference in view: a safe area of 1080 by 2400 against 540
    // by 960 gives min(2, 2.5) = 2, so the root becomes 540 by 1200 units. The floor keeps the
    // divisions in `FitScreen` finite when the safe area is empty.
    return std::max(std::min(safe.x / ReferenceSize.x, safe.y / ReferenceSize.y), 1e-4f);
}

void Canvas::FitScreen(const Screen& screen) {
    CanvasRect& rect = Get<CanvasRect>();
    const Rect safe = screen.SafeArea();
    const float factor = ScaleFactor();
    if (Self().LocalScale() != Vec3(factor, factor, 1)) Self().SetLocalScale(Vec3(factor, factor, 1));
    // The pivot lands at its own fraction of the safe area, so a rectangle of the safe area's size
    // covers it exactly whatever the pivot is.
    const Vec3 position(safe.Min + safe.Size() * rect.Pivot(), 0);
    if (Self().LocalPosition() != position) Self().SetLocalPosition(position);
    // Written only on a change, because `SetSizeDelta` places the whole subtree again.
    if (rect.SizeDelta() != safe.Size() / factor) rect.SetSizeDelta(safe.Size() / factor);
}

void Canvas::UpdateLayout() {
    if (IsRoot() && !IsInWorld) {
        if (const Screen* screen = World::Current().Services().TryResolve<Screen>()) FitScreen(*screen);
    }
    // Sizes come from the children up, places from the parents down.
    const std::vector<LayoutGroup*> groups = Self().FindAllInChildren<LayoutGroup>();
    // Walks the list backwards to reach nested groups before the group that holds them, whose size
    // depends on theirs.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        if ((*it)->IsActiveAndEnabled()) (*it)->FitSize();
    }
    for (LayoutGroup* group : groups) {
        if (group->IsActiveAndEnabled()) group->Arrange();
    }
    Get<CanvasRect>().Refresh();
}

std::vector<CanvasGraphic*> Canvas::Graphics() const {
    std::vector<CanvasGraphic*> graphics;
    for (const CanvasVisit& visit : VisitGraphics(*this)) graphics.push_back(visit.Graphic);
    return graphics;
}

namespace {

// The root's `IsInWorld` decides, and a sub-canvas's own flag is ignored. Null means either a
// canvas on the screen, whose world positions are already pixels, or a world canvas without a main
// camera; `BuildMesh` tells the two apart.
const Camera* CameraFor(const Canvas& canvas) {
    const Canvas* root = &canvas;
    while (!root->IsRoot()) root = &root->Self().Parent()->GetInParent<Canvas>();
    return root->IsInWorld ? Camera::Main() : nullptr;
}

Rect ScreenBox(const CanvasRect& rect, const Rect& fraction, const Camera* camera) {
    const Rect local = rect.LocalRect();
    // Starts inside out, so that the first corner sets both ends.
    Rect box{Vec2(1e30f), Vec2(-1e30f)};
    // Takes all four corners, since a turned rectangle can have its extremes at any of them. The
    // result is upright, so for a turned graphic it is larger than the graphic itself.
    for (const Vec2& corner :
         {fraction.Min, fraction.Max, Vec2(fraction.Min.x, fraction.Max.y), Vec2(fraction.Max.x, fraction.Min.y)}) {
        const Vec3 world = rect.Self().TransformPoint({local.Min + local.Size() * corner, 0});
        const Vec2 screen = camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
        box.Min = glm::min(box.Min, screen);
        box.Max = glm::max(box.Max, screen);
    }
    return box;
}

// Covers every field of `CanvasDraw` but the index range. A look field added there must be
// compared here too, or quads that differ in it would merge under the first one's value.
bool SameLook(const CanvasDraw& draw, const CanvasBatch& batch, const Rect& clip) {
    return draw.Image == batch.Image && draw.Shade == batch.Shade && draw.Clip == clip &&
           draw.Softness == batch.Softness && draw.OutlineWidth == batch.OutlineWidth &&
           draw.OutlineColor == batch.OutlineColor && draw.Saturation == batch.Saturation;
}

void Append(CanvasMesh& mesh, const CanvasGraphic& graphic, const CanvasBatch& batch, Rect clip, const Camera* camera) {
    if (batch.Quads.empty()) return;
    // A `Reveal` of {0, 0} to {0.5, 1} on a graphic that spans 100 to 300 pixels across ends the
    // clip at 200.
    if (batch.ClipToRect || batch.Reveal != Rect{{0, 0}, {1, 1}}) {
        const Rect shown = ScreenBox(graphic, batch.Reveal, camera);
        clip.Min = glm::max(clip.Min, shown.Min);
        // The outer max keeps the clip from turning inside out where nothing overlaps: a clip of 0
        // to 100 and a box of 150 to 200 give 150 to 150, which is empty.
        clip.Max = glm::max(glm::min(clip.Max, shown.Max), clip.Min);
    }
    // Only the last draw may be extended; joining an earlier one would break the back-to-front
    // order. Looks A, B, A therefore make three draws.
    if (mesh.Draws.empty() || !SameLook(mesh.Draws.back(), batch, clip)) {
        mesh.Draws.push_back({batch.Image, batch.Shade, clip, static_cast<std::uint32_t>(mesh.Indices.size()), 0,
                              batch.Softness, batch.OutlineWidth, batch.OutlineColor, batch.Saturation});
    }
    const Object& self = graphic.Self();
    for (const CanvasQuad& quad : batch.Quads) {
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
        for (int i = 0; i < 4; ++i) {
            const Vec3 world = self.TransformPoint({quad.Corners[i], 0});
            const Vec2 screen = camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
            mesh.Vertices.push_back({screen, quad.Uvs[i], Color32::From(quad.Tints[i])});
        }
        // Two triangles that share the diagonal from corner 0 to corner 2. A quad whose first
        // vertex is 4 adds 4, 5, 6, 4, 6, 7.
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.Indices.push_back(first + corner);
    }
    // Counted from the draw's start, which is right both for a new draw and for one that was
    // extended, because the last draw's indices end the list.
    mesh.Draws.back().IndexCount = static_cast<std::uint32_t>(mesh.Indices.size()) - mesh.Draws.back().FirstIndex;
}

}  // namespace

const CanvasMesh& Canvas::BuildMesh() {
    _mesh.Vertices.clear();
    _mesh.Indices.clear();
    _mesh.Draws.clear();
    _mesh.SortOrder = EffectiveOrder();
    const Canvas* root = this;
    while (!root->IsRoot()) root = &root->Self().Parent()->GetInParent<Canvas>();
    // The mesh is cleared by now, so the early return below hands out an empty one rather than
    // last frame's.
    const Camera* camera = CameraFor(*this);
    // A canvas in the world shows only through a camera.
    if (root->IsInWorld && !camera) return _mesh;
    std::vector<CanvasBatch> batches;
    for (const CanvasVisit& visit : VisitGraphics(*this)) {
        if (visit.Alpha <= 0) continue;
        batches.clear();
        Color tint = visit.Graphic->Tint();
        tint.A *= visit.Alpha;
        visit.Graphic->Build(batches, tint);
        if (const Material* material = visit.Graphic->Material.get()) {
            if (const std::optional<float> saturation = material->Properties.FindFloat("_Saturation")) {
                // Runs before the effects, so a batch that an effect adds carries this saturation
                // only if the effect copies it.
                for (CanvasBatch& batch : batches) batch.Saturation *= std::clamp(*saturation, 0.0f, 1.0f);
            }
        }
        for (CanvasEffect* effect : visit.Graphic->Self().FindAll<CanvasEffect>()) {
            if (effect->IsActiveAndEnabled()) effect->Modify(batches, *visit.Graphic);
        }
        for (const CanvasBatch& batch : batches) Append(_mesh, *visit.Graphic, batch, visit.Clip, camera);
    }
    if (!root->IsInWorld) AppendParticles(*this, _mesh);
    return _mesh;
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : World::Current().AllScenes().FindAll<Canvas>()) {
        if (canvas->IsActiveAndEnabled() && (canvas->IsRoot() || canvas->OverrideSorting)) canvases.push_back(canvas);
    }
    // Equal orders keep the order of the hierarchy, so a sub-canvas draws over its parent.
    std::vector<std::tuple<int, std::size_t, Canvas*>> keyed;
    // The second key is the place in the found list. It is unique, so the pointers are never
    // compared and the sort need not be stable: orders 5, 0, 0 become (5, 0), (0, 1), (0, 2) and
    // come out as the second, third and first canvas.
    for (Canvas* canvas : canvases) keyed.emplace_back(canvas->EffectiveOrder(), keyed.size(), canvas);
    std::ranges::sort(keyed);
    for (std::size_t i = 0; i < keyed.size(); ++i) canvases[i] = std::get<2>(keyed[i]);
    return canvases;
}

}  // namespace Engine
