/*
 * Merges the meshes of static, opaque renderers in world space, so that many can be drawn as few.
 * An update first folds the renderers' identity, placement, mesh and colours into a signature and
 * keeps the present batches while it is unchanged; otherwise it groups the renderers again and
 * rebuilds from nothing. References to batches do not outlast a rebuild.
 */
#include "engine/render/StaticBatches.h"

#include <cstring>
#include <map>
#include <tuple>

#include "engine/render/Looks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Outline.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

/// World units along x that one batch covers, so that culling still leaves out what is far along the course.
constexpr float CellWidth = 24;
/// Beyond this a batch is split, so that no upload grows without end.
constexpr std::size_t MostCorners = 60000;

// The multiplication after each value makes the result depend on their order as well.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) { return (hash ^ value) * 1099511628211ull; }

std::uint64_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The parts are 64 bits wide, so shifting 32 bits by 24 loses nothing, nor do the further shifts
// of up to 4 in `Update`.
std::uint64_t Bits(Color c) { return Bits(c.R) ^ Bits(c.G) << 8 ^ Bits(c.B) << 16 ^ Bits(c.A) << 24; }

}  // namespace

// `Update` calls `Get<MeshShape>()` on whatever passes here, so the check for a shape has to stay.
bool StaticBatches::IsBatched(const Renderer& renderer) {
    return renderer.IsStatic && dynamic_cast<const MeshRenderer*>(&renderer) &&
           renderer.Self().Find<MeshShape>() != nullptr && MaterialOf(renderer).Blending == Blending::Opaque &&
           renderer.Self().Find<Outline>() == nullptr && renderer.MaterialCount() == 1;
}

void StaticBatches::Update(const Environment* environment, const PropertyBlock& globals) {
    std::vector<MeshRenderer*> statics;
    std::uint64_t signature = 14695981039346656037ull;
    for (MeshRenderer* renderer : World::Current().AllScenes().FindAll<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled() || !IsBatched(*renderer)) continue;
        statics.push_back(renderer);
        signature = Mix(signature, reinterpret_cast<std::uintptr_t>(renderer));
        signature = Mix(signature, renderer->Self().TransformVersion());
        signature = Mix(signature, renderer->Get<MeshShape>().GetMesh().Id);
        const SurfaceLook look = LookOf(*renderer, environment, globals);
        signature = Mix(signature, Bits(look.Base) ^ Bits(look.Dark) << 1 ^ Bits(look.ShadowLight) << 2);
    }
    if (signature == _signature) return;
    _signature = signature;
    _batches.clear();

    // Alike: the same look, layer and shadows, in the same cell along the course.
    using Key = std::tuple<const void*, std::uint64_t, int, bool, bool, int>;
    // The values are indices that hold for both `statics` and `looks`, which are filled in the
    // same order.
    std::map<Key, std::vector<std::size_t>> groups;
    std::vector<SurfaceLook> looks;
    for (MeshRenderer* renderer : statics) {
        const SurfaceLook look = LookOf(*renderer, environment, globals);
        const std::uint64_t colours = Bits(look.Base) ^ Bits(look.Dark) << 1 ^ Bits(look.ShadowLight) << 2 ^
                                      Bits(look.ShadowDark) << 3 ^ Bits(look.Emission) << 4;
        // A centre at x = 30 falls in cell 1 and one at x = -5 in cell -1; rounding towards zero
        // would make the cell around 0 twice as wide.
        const int cell = FloorToInt(renderer->WorldBounds().Center.x / CellWidth);
        groups[{look.Image.get(),
                Mix(colours, static_cast<std::uint64_t>(look.Shade) << 8 | static_cast<std::uint64_t>(look.Blend)),
                renderer->Self().Layer(), renderer->CastsShadows, renderer->ReceivesShadows, cell}]
            .push_back(looks.size());
        looks.push_back(look);
    }
    for (const auto& [key, members] : groups) {
        Batch* batch = nullptr;
        for (std::size_t member : members) {
            MeshRenderer& renderer = *statics[member];
            const Mesh& mesh = renderer.Get<MeshShape>().GetMesh();
            // A batch of 50000 corners that would take 12000 more is closed and a new one begun.
            // Meshes are not cut, so one above the limit gets a batch to itself.
            if (!batch || batch->Merged.Positions.size() + mesh.Positions.size() > MostCorners) {
                // Growing the vector may move the batches, but the pointer is renewed in the same
                // step and older ones are not used again.
                batch = &_batches.emplace_back();
                batch->Look = looks[member];
                batch->Layer = std::get<2>(key);
                batch->CastsShadows = std::get<3>(key);
                batch->WorldBounds = renderer.WorldBounds();
            }
            batch->Merged.Append(mesh, renderer.Self().WorldMatrix());
            batch->WorldBounds.Encapsulate(renderer.WorldBounds());
        }
    }
    for (Batch& batch : _batches) batch.Merged.Touch();
}

}  // namespace Engine
