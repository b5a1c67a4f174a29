#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Environment;
class PropertyBlock;
class Renderer;

/// Static mesh renderers that look alike, merged into one mesh in the world for each stretch of the course, so
/// that many platforms cost a few draws. Rebuilt when a static renderer comes, goes or moves.
class StaticBatches {
public:
    struct Batch {
        Mesh Merged;  ///< In world space.
        Bounds WorldBounds;
        SurfaceLook Look;
        int Layer = 0;
        bool CastsShadows = true;
    };

    /// Static renderers are those flagged `IsStatic` whose object carries a `MeshShape`.
    static bool IsBatched(const Renderer& renderer);

    /// Brings the batches up to date with the enabled static renderers of the loaded scenes.
    void Update(const Environment* environment, const PropertyBlock& globals);
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    std::vector<Batch> _batches;
    std::uint64_t _signature = 0;
};

}  // namespace Engine
