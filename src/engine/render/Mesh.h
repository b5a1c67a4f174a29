#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

/// A run of a mesh's indices drawn with one material.
struct SubMesh {
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// Triangles with a normal and a uv at each corner, in the local space of whatever shows them.
struct Mesh {
    /// Call after changing a mesh that has been drawn, so that it is uploaded again.
    void Touch() { Id = NextId(); }

    Bounds LocalBounds() const;
    std::size_t TriangleCount() const { return Indices.size() / 3; }
    /// Adds another mesh moved by `matrix`; normals follow the matrix's rotation and scale.
    void Append(const Mesh& other, const Mat4& matrix);
    /// Adds a corner and gives its index.
    std::uint32_t Add(Vec3 position, Vec3 normal, Vec2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Two triangles, corners in turn.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    std::vector<Vec2> Uvs;
    std::vector<Color32> Colors;         ///< One for each corner, or none for white.
    std::vector<std::uint32_t> Indices;  ///< Clockwise seen from the front, as space is left-handed.
    /// Runs of `Indices` that take a renderer's materials in turn; none for one run of them all.
    std::vector<SubMesh> SubMeshes;
    /// Names the contents for the drawing side's cache; a copy shares it until either is touched.
    std::uint64_t Id = NextId();

private:
    static std::uint64_t NextId();
};

}  // namespace Engine
