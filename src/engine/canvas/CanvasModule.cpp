/*
 * Registers the canvas types and systems, and gathers the meshes of canvases and world texts for
 * the drawing side. In the layout phase `Fill` builds each mesh and pairs a pointer to it with a
 * reference to its owner; at the end of the frame `DropDestroyed` removes the pairs whose owner is
 * gone and hands the list over again. The components keep owning their meshes, so the list only
 * borrows them.
 */
#include "engine/canvas/CanvasModule.h"

#include <utility>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasPointers.h"
#include "engine/canvas/Effects.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/Groups.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Layouts.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/TextField.h"
#include "engine/canvas/ViewportFitter.h"
#include "engine/canvas/WorldText.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Lays out every canvas and every text in the world and hands its mesh to the drawing side, once a frame.
class CanvasFrames final : public System {
public:
    explicit CanvasFrames(World& world) : _world(world) {
        world.At(Phase::Layout).Add(this, &CanvasFrames::Fill);
        world.At(Phase::EndOfFrame).Add(this, &CanvasFrames::DropDestroyed);
    }

private:
    void Fill() {
        _filled.clear();
        for (Canvas* canvas : Canvas::Sorted()) {
            canvas->UpdateLayout();
            // Layout comes first because the mesh is built from the transforms it sets.
            _filled.emplace_back(Ref<Component>(canvas), &canvas->BuildMesh());
        }
        for (ViewportFitter* fitter : _world.AllScenes().FindAll<ViewportFitter>()) {
            if (fitter->IsActiveAndEnabled()) fitter->Fit();
        }
        // Without a main camera no world text is handed over, while the canvases still are.
        if (const Camera* camera = Camera::Main()) {
            for (WorldText* text : _world.AllScenes().FindAll<WorldText>()) {
                if (!text->IsActiveAndEnabled()) continue;
                const CanvasMesh& mesh = text->BuildMesh(*camera);
                if (!mesh.Indices.empty()) _filled.emplace_back(Ref<Component>(text), &mesh);
            }
        }
        Hand();
    }

    /// The frame's destruction comes between its layout and its drawing: what went then is not drawn.
    void DropDestroyed() {
        // A dead owner took its mesh with it, so the pair must go before anything reads the
        // pointer.
        std::erase_if(_filled, [](const auto& filled) { return !filled.first; });
        Hand();
    }

    // Replaces the whole list, so handing over twice in a frame does not double it. Canvases keep
    // their sorted order and texts follow them.
    void Hand() {
        Graphics* graphics = _world.Services().TryResolve<Graphics>();
        if (!graphics) return;
        graphics->CanvasMeshes.clear();
        for (const auto& [owner, mesh] : _filled) graphics->CanvasMeshes.push_back(mesh);
    }

    World& _world;
    std::vector<std::pair<Ref<Component>, const CanvasMesh*>> _filled;
};

}  // namespace

void RegisterCanvasComponents(World& world) {
    world.Types()
        .Add<CanvasRect, Canvas, CanvasGroup, RectMask, Image, CutOut, Label, ScrollView, TextField, WorldText,
             RowLayout, ColumnLayout, GridLayout, PinLayout, ViewportFitter>();
    world.Types().Add<Shadow, CanvasOutline, Desaturate, Glint, Reveal>();
    world.AddSystem<Fonts>();
    world.AddSystem<CanvasFrames>(world);
    world.AddSystem<CanvasPointers>(world.Services().Resolve<Pointers>(), world.Services().Resolve<Screen>());
}

}  // namespace Engine
