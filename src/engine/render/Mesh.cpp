/*
 * Grows a mesh corner by corner and merges meshes, keeping positions, normals and uvs the same
 * length so that one index serves all three.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace Engine {

// Atomic, so meshes made on different threads get different ids; counting starts at 1.
std::uint64_t Mesh::NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

Bounds Mesh::LocalBounds() const {
    if (Positions.empty()) return {};
    Vec3 min = Positions.front();
    Vec3 max = min;
    for (const Vec3& p : Positions) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return Bounds::FromMinMax(min, max);
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    // Taken before corners are added, as it shifts the other mesh's indices: with 4 corners here,
    // its index 2 becomes 6.
    const auto first = static_cast<std::uint32_t>(Positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scale; the matrix must be
    // invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (std::size_t i = 0; i < other.Positions.size(); ++i) {
        Positions.push_back(Vec3(matrix * Vec4(other.Positions[i], 1)));
        Normals.push_back(Normalized(normalMatrix * other.Normals[i]));
        Uvs.push_back(other.Uvs[i]);
    }
    if (!other.Colors.empty() || !Colors.empty()) {
        // Once either mesh has colours, each corner needs one, so earlier uncoloured corners are
        // filled with white.
        Colors.resize(first, Color32{255, 255, 255, 255});
        for (std::size_t i = 0; i < other.Positions.size(); ++i) {
            Colors.push_back(other.Colors.empty() ? Color32{255, 255, 255, 255} : other.Colors[i]);
        }
    }
    for (std::uint32_t index : other.Indices) Indices.push_back(first + index);
}

std::uint32_t Mesh::Add(Vec3 position, Vec3 normal, Vec2 uv) {
    Positions.push_back(position);
    Normals.push_back(normal);
    Uvs.push_back(uv);
    return static_cast<std::uint32_t>(Positions.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { Indices.insert(Indices.end(), {a, b, c}); }

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace Engine
