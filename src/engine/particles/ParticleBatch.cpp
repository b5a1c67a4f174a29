/*
 * Turns particle sprites into textured quads, for a camera or for a canvas mesh. Both routes get
 * the quad's half sides from HalfSides and its vertices and indices from AddQuad; they differ in
 * the plane they pass and in how a corner is stored. The camera route sorts the sprites by depth,
 * while the canvas route keeps their order and records one draw for the whole run.
 */
#include "engine/particles/ParticleBatch.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/canvas/CanvasMesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Half the quad's two sides, as vectors in the plane it is drawn in, from the plane's right and up.
std::pair<Vec3, Vec3> HalfSides(const ParticleBatch& batch, const ParticleSprite& sprite, Vec3 right, Vec3 up,
                                Vec3 forward) {
    const float half = sprite.Size * 0.5f;
    if (batch.Facing == ParticleFacing::Stretched) {
        // Removes the part of the motion that points into the view, which needs `forward` to be of
        // unit length.
        const Vec3 seen = sprite.Velocity - forward * glm::dot(sprite.Velocity, forward);
        // A particle at rest, or moving straight along the view, has no visible direction and
        // falls through to the plain rotated square.
        if (glm::length(seen) > 1e-5f) {
            const Vec3 along = Normalized(seen);
            // The full speed counts here, not just its visible part. Size 2, LengthScale 2, speed
            // 3 and SpeedScale 0.1 give 2 * 2 + 0.3 = 4.3.
            const float length = sprite.Size * batch.LengthScale + glm::length(sprite.Velocity) * batch.SpeedScale;
            return {glm::cross(forward, along) * half, along * (length * 0.5f)};
        }
    }
    const float angle = sprite.Rotation * Deg2Rad;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // At 90 degrees the right side turns to `up` and the up side to minus `right`, a
    // counter-clockwise quarter turn.
    return {(right * c + up * s) * half, (up * c - right * s) * half};
}

template <class Vertex, class Place>
void AddQuad(const Vertex& base, Vec3 center, std::pair<Vec3, Vec3> sides, std::vector<Vertex>& vertices,
             std::vector<std::uint32_t>& indices, const Place& place) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto& [x, y] = sides;
    // Bottom left, top left, top right, bottom right; the texture coordinates below follow the
    // same order, with v = 0 at the top.
    const std::array<Vec3, 4> corners{center - x - y, center - x + y, center + x + y, center + x - y};
    constexpr std::array<Vec2, 4> Uvs{Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)};
    for (int i = 0; i < 4; ++i) {
        Vertex vertex = base;
        place(vertex, corners[i]);
        vertex.Uv = Uvs[i];
        vertices.push_back(vertex);
    }
    // The lists may already hold other quads, so indices are offset: with 8 vertices present, the
    // triangles are 8, 9, 10 and 8, 10, 11.
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
}

}  // namespace

void ParticleBatch::BuildQuads(const Camera& camera, std::vector<ParticleVertex>& vertices,
                               std::vector<std::uint32_t>& indices) const {
    const Object& eye = camera.Self();
    const Vec3 forward = eye.Forward();
    const bool isFlat = Facing == ParticleFacing::Horizontal;
    const Vec3 right = isFlat ? Axis::Right : eye.Right();
    const Vec3 up = isFlat ? Axis::Forward : eye.Up();

    std::vector<std::size_t> order(Sprites.size());
    std::iota(order.begin(), order.end(), 0);
    const auto depth = [&](std::size_t i) { return glm::dot(Sprites[i].Position - eye.Position(), forward); };
    std::vector<float> depths(Sprites.size());
    for (std::size_t i = 0; i < Sprites.size(); ++i) depths[i] = depth(i);
    // Blending needs the far sprites drawn first. Equal depths fall back to list order, so that
    // such sprites do not swap places between frames.
    std::ranges::sort(
        order, [&](std::size_t a, std::size_t b) { return depths[a] != depths[b] ? depths[a] > depths[b] : a < b; });

    for (const std::size_t i : order) {
        const ParticleSprite& sprite = Sprites[i];
        AddQuad(ParticleVertex{{}, {}, Color32::From(sprite.Tint)}, sprite.Position,
                HalfSides(*this, sprite, right, up, forward), vertices, indices,
                [](ParticleVertex& vertex, Vec3 at) { vertex.Position = at; });
    }
}

void AppendToCanvas(const ParticleBatch& batch, Rect clip, CanvasMesh& mesh) {
    if (batch.Sprites.empty()) return;
    // The first index is noted before anything is appended; the count is the growth since then, so
    // three sprites give 18.
    CanvasDraw draw{batch.Image, CanvasShade::Image, clip, static_cast<std::uint32_t>(mesh.Indices.size())};
    // The screen's own plane: x right, y up, looking along +z.
    for (const ParticleSprite& sprite : batch.Sprites) {
        AddQuad(CanvasVertex{{}, {}, Color32::From(sprite.Tint)}, sprite.Position,
                HalfSides(batch, sprite, Axis::Right, Axis::Up, Axis::Forward), mesh.Vertices, mesh.Indices,
                [](CanvasVertex& vertex, Vec3 at) { vertex.Position = Vec2(at); });
    }
    draw.IndexCount = static_cast<std::uint32_t>(mesh.Indices.size()) - draw.FirstIndex;
    mesh.Draws.push_back(std::move(draw));
}

}  // namespace Engine
