/*
 * Builds meshes from formulas, mostly as rows of vertices that are then stitched into quads. The
 * turned shapes lay down rings and hand them to `JoinRings`, which relies on rings of equal size
 * added back to back, in order along the surface; flat ends follow with vertices of their own.
 * Boxes and extrusions fill their grids in the same row order, and extrusions also cut their flat
 * faces into triangles. Nothing is shared between calls: a shape fills a local `Mesh` and returns
 * it, empty if a profile, outline or path has too few points.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <vector>

namespace Engine::Shapes {

namespace {

// Callers divide by the result, so `least` has to stay above zero. The upper limit keeps vertex
// counts in hand: a sphere asked for 1000 segments gets 96.
int Segments(int segments, int least, int most) { return std::clamp(segments, least, most); }

/// Distances along one side of a rounded box: a quarter turn at each end, the flat part between.
std::vector<float> RoundedSpan(float half, float radius, int segments) {
    // Gives 2 * (segments + 1) values in rising order. For half 1, radius 0.25 and one segment
    // they are -1, -0.75, 0.75 and 1. A radius of 0 repeats the end values, which later makes
    // quads without area.
    std::vector<float> span;
    const float inner = half - radius;
    for (int i = 0; i <= segments; ++i) span.push_back(-inner - radius * std::cos(Pi / 2 * i / segments));
    for (int i = 0; i <= segments; ++i) span.push_back(inner + radius * std::sin(Pi / 2 * i / segments));
    return span;
}

/// A ring of vertices about y at height `y` and distance `r`, with normals leaning by `normal` (r, y).
void Ring(Mesh& mesh, float r, float y, Vec2 normal, float v, int segments) {
    // Runs to `segments` inclusive: the last vertex lies on the first but carries u = 1 instead of
    // 0. Sharing one vertex would squeeze the whole texture backwards into the last quad.
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * Pi * i / segments;
        const Vec3 around(std::cos(angle), 0, std::sin(angle));
        mesh.Add(around * r + Vec3(0, y, 0), Normalized(around * normal.x + Vec3(0, normal.y, 0)),
                 {static_cast<float>(i) / segments, v});
    }
}

// Links neighbouring rings of `segments + 1` vertices, the first of them starting at index
// `first`. With 24 segments a ring takes 25 indices, so from `first` 0 the quad at i = 2 of ring 1
// uses 27, 28, 53 and 52. A single ring yields no quads.
void JoinRings(Mesh& mesh, std::uint32_t first, int rings, int segments) {
    const auto width = static_cast<std::uint32_t>(segments + 1);
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t a = first + ring * width + i;
            mesh.AddQuad(a, a + 1, a + width + 1, a + width);
        }
    }
}

/// A flat disc facing up or down.
void Cap(Mesh& mesh, float r, float y, float facing, int segments) {
    // The rim is added anew instead of taken from the wall, because a vertex holds one normal and
    // the disc needs it straight up or down.
    const std::uint32_t centre = mesh.Add({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * Pi * i / segments;
        mesh.Add({std::cos(angle) * r, y, std::sin(angle) * r}, {0, facing, 0},
                 {0.5f + std::cos(angle) * 0.5f, 0.5f + std::sin(angle) * 0.5f});
    }
    // The highest index reached is `centre + 1 + segments`, the repeated rim vertex, so the last
    // triangle needs no wrap-around.
    for (int i = 0; i < segments; ++i) mesh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
}

/// Profile points with the normal of each, averaged where two pieces meet gently and split where they turn sharply.
struct ProfilePoint {
    Vec2 At;
    Vec2 Normal;
};

// A side's normal is its direction turned by a quarter: to the right of travel for `outward` 1, to
// the left for -1, so a counter-clockwise outline passes 1 to face out. The ends of an open line
// have one neighbour and take that side's normal alone, which needs at least two points. The
// result can be longer than the input, so callers must count its points and not their own.
std::vector<ProfilePoint> Smooth(std::span<const Vec2> points, bool closed, float outward) {
    std::vector<ProfilePoint> result;
    const std::size_t count = points.size();
    const auto normalOf = [&](std::size_t a, std::size_t b) {
        const Vec2 d = Normalized(points[b] - points[a]);
        return Vec2(d.y, -d.x) * outward;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const bool hasBefore = closed || i > 0;
        const bool hasAfter = closed || i + 1 < count;
        const Vec2 before = hasBefore ? normalOf((i + count - 1) % count, i) : normalOf(i, i + 1);
        const Vec2 after = hasAfter ? normalOf(i, (i + 1) % count) : before;
        // Corners sharper than about 50 degrees keep two normals, so that flat faces stay flat.
        if (glm::dot(before, after) < 0.64f) {
            // A square's corners give a dot product of 0 and are split, making eight points; those
            // of a regular octagon turn by 45 degrees, about 0.71, and are averaged.
            result.push_back({points[i], before});
            result.push_back({points[i], after});
        } else {
            result.push_back({points[i], Normalized(before + after)});
        }
    }
    return result;
}

/// Ear clipping of a simple polygon; gives triangles of indices into `outline`.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> left(outline.size());
    for (std::uint32_t i = 0; i < left.size(); ++i) left[i] = i;
    // Twice the signed area, of which only the sign matters: positive for a counter-clockwise
    // outline. Multiplying by `turn` below makes convex corners positive for either direction.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float turn = area >= 0 ? 1.0f : -1.0f;
    const auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<std::uint32_t> triangles;
    std::size_t guard = 0;
    // A round cuts off one corner or ends the loop. The square (0,0), (1,0), (1,1), (0,1) first
    // loses {3, 0, 1}, and the three corners left form {1, 2, 3}; n corners give n - 2 triangles.
    // If no ear can be found, the triangles cut so far are returned.
    while (left.size() > 3 && guard++ < outline.size() * outline.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const std::uint32_t ia = left[(i + left.size() - 1) % left.size()];
            const std::uint32_t ib = left[i];
            const std::uint32_t ic = left[(i + 1) % left.size()];
            const Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
            // A corner that bends inwards would give a triangle outside the outline, and a
            // straight one a triangle without area.
            if (cross(a, b, c) * turn <= 0) continue;
            bool isEar = true;
            for (std::uint32_t other : left) {
                if (other == ia || other == ib || other == ic) continue;
                const Vec2 p = outline[other];
                // Points on the triangle's border count as inside, so an ear is turned down even
                // if another corner merely touches it.
                if (cross(a, b, p) * turn >= 0 && cross(b, c, p) * turn >= 0 && cross(c, a, p) * turn >= 0) {
                    isEar = false;
                    break;
                }
            }
            if (!isEar) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
    return triangles;
}

}  // namespace

Mesh RoundedBox(Vec3 size, float radius, int segments) {
    segments = Segments(segments, 1, 16);
    // Negative sizes become 0 before the clamp below, since `std::clamp` requires its upper limit
    // not to be under its lower one.
    const Vec3 half = glm::max(size * 0.5f, Vec3(0));
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - radius;
    Mesh mesh;
    // Each pair of faces: the axis they face along and the two axes across them.
    constexpr int Faces[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& axes : Faces) {
        const int n = axes[0], u = axes[1], v = axes[2];
        for (const float side : {-1.0f, 1.0f}) {
            const std::vector<float> us = RoundedSpan(half[u], radius, segments);
            const std::vector<float> vs = RoundedSpan(half[v], radius, segments);
            // The six faces share no vertices, so a face's indices count from here.
            const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
            for (float b : vs) {
                for (float a : us) {
                    Vec3 q;
                    q[n] = side * half[n];
                    q[u] = a;
                    q[v] = b;
                    // `core` is the nearest point of the box shrunk by the radius, and going out
                    // from it by the radius gives flat faces, round edges and ball corners alike.
                    // For size 2 and radius 0.25, q = (1, 1, 0) has its core at (0.75, 0.75, 0)
                    // and lands near (0.93, 0.93, 0) with a normal at 45 degrees. The neighbouring
                    // face gets the same point from its own side, so the edge closes without a
                    // separate strip.
                    const Vec3 core = glm::clamp(q, -inner, inner);
                    Vec3 normal = q - core;
                    // With radius 0 the shrunk box is the box itself, so the difference has no
                    // direction and the face's own axis is used.
                    if (glm::length(normal) < 1e-6f) normal[n] = side;
                    normal = Normalized(normal);
                    const Vec3 at = radius > 0 ? core + normal * radius : q;
                    mesh.Add(at, normal,
                             {(a / std::max(size[u], 1e-6f)) + 0.5f, (b / std::max(size[v], 1e-6f)) + 0.5f});
                }
            }
            const auto width = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t row = 0; row + 1 < vs.size(); ++row) {
                for (std::uint32_t column = 0; column + 1 < width; ++column) {
                    const std::uint32_t a = first + row * width + column;
                    mesh.AddQuad(a, a + 1, a + width + 1, a + width);
                }
            }
        }
    }
    return mesh;
}

Mesh Sphere(float radius, int segments) {
    segments = Segments(segments, 6, 96);
    // Pole to pole is half a turn, so half as many bands give equal angles both ways: 24 segments
    // make 12 bands of 15 degrees. The pair (r, y) has length 1 and serves as both the place on a
    // unit sphere and the normal.
    const int rings = segments / 2;
    Mesh mesh;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = Pi * ring / rings;
        const float y = -std::cos(polar);
        const float r = std::sin(polar);
        Ring(mesh, r * radius, y * radius, {r, y}, static_cast<float>(ring) / rings, segments);
    }
    JoinRings(mesh, 0, rings + 1, segments);
    return mesh;
}

Mesh Capsule(float radius, float height, int segments) {
    segments = Segments(segments, 6, 96);
    const int quarter = std::max(2, segments / 4);
    // Half the length of the wall between the two half balls. Radius 0.5 and height 2 give 0.5,
    // which puts the poles at -1 and +1. A height under twice the radius gives 0 and so a whole
    // sphere of that radius.
    const float straight = std::max(0.0f, height - 2 * radius) * 0.5f;
    Mesh mesh;
    int rings = 0;
    for (const float end : {-1.0f, 1.0f}) {
        for (int i = 0; i <= quarter; ++i) {
            // The lower half runs from pole to rim and the upper from rim to pole, so the rings
            // rise throughout and joining the two rims makes the straight wall. v is 0 on the
            // lower half and 1 on the upper, which spends the texture's height on that wall.
            const float angle = Pi / 2 * (end < 0 ? quarter - i : i) / quarter;
            const float y = std::sin(angle) * end;
            const float r = std::cos(angle);
            Ring(mesh, r * radius, end * straight + y * radius, {r, y}, (end + 1) * 0.5f, segments);
            ++rings;
        }
    }
    JoinRings(mesh, 0, rings, segments);
    return mesh;
}

Mesh Cylinder(float radius, float height, float bevel, int segments) {
    segments = Segments(segments, 3, 96);
    const float half = height * 0.5f;
    // Held within the radius and half the height, so that neither the caps' radius nor the wall
    // between the rims turns negative.
    bevel = std::clamp(bevel, 0.0f, std::min(radius, half));
    Mesh mesh;
    if (bevel <= 0) {
        Ring(mesh, radius, -half, {1, 0}, 0, segments);
        Ring(mesh, radius, half, {1, 0}, 1, segments);
        JoinRings(mesh, 0, 2, segments);
    } else {
        constexpr int Steps = 3;
        int rings = 0;
        for (const float end : {-1.0f, 1.0f}) {
            for (int i = 0; i <= Steps; ++i) {
                // For radius 1, height 2 and bevel 0.2 the lower rings go from distance 0.8 at y =
                // -1 to distance 1 at y = -0.8, and the upper ones mirror them. The outermost
                // rings thus meet the caps, whose radius is also 0.8.
                const float angle = Pi / 2 * (end < 0 ? Steps - i : i) / Steps;
                Ring(mesh, radius - bevel + std::cos(angle) * bevel,
                     end * (half - bevel) + end * std::sin(angle) * bevel, {std::cos(angle), end * std::sin(angle)},
                     (end + 1) * 0.5f, segments);
                ++rings;
            }
        }
        JoinRings(mesh, 0, rings, segments);
    }
    Cap(mesh, radius - bevel, -half, -1, segments);
    Cap(mesh, radius - bevel, half, 1, segments);
    return mesh;
}

Mesh Cone(float radius, float height, int segments) {
    segments = Segments(segments, 3, 96);
    const float half = height * 0.5f;
    // The side runs along (-radius, height) from rim to tip, and (height, radius) stands square to
    // it. Radius 3 and height 4 give (0.8, 0.6).
    const Vec2 slope = Normalized(Vec2(height, radius));
    Mesh mesh;
    Ring(mesh, radius, -half, slope, 0, segments);
    // The tip is a whole ring of vertices at one point, so that each keeps the normal of its own
    // direction; a single vertex would have one normal for the entire cone.
    Ring(mesh, 0, half, slope, 1, segments);
    JoinRings(mesh, 0, 2, segments);
    Cap(mesh, radius, -half, -1, segments);
    return mesh;
}

Mesh Torus(float radius, float thickness, int segments, int sides) {
    segments = Segments(segments, 3, 128);
    sides = Segments(sides, 3, 64);
    Mesh mesh;
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * Pi * i / segments;
        const Vec3 around(std::cos(angle), 0, std::sin(angle));
        for (int j = 0; j <= sides; ++j) {
            const float tube = 2 * Pi * j / sides;
            // `thickness` is the radius of the tube itself: a torus of radius 1 and thickness 0.25
            // reaches 1.25 from the axis.
            const Vec3 normal = around * std::cos(tube) + Vec3(0, std::sin(tube), 0);
            mesh.Add(around * radius + normal * thickness, normal,
                     {static_cast<float>(i) / segments, static_cast<float>(j) / sides});
        }
    }
    // A ring here is one cross-section of the tube, so `sides` sets the row length and `segments +
    // 1` the number of rows.
    JoinRings(mesh, 0, segments + 1, sides);
    return mesh;
}

Mesh Lathe(std::span<const Vec2> profile, int segments) {
    segments = Segments(segments, 3, 128);
    Mesh mesh;
    if (profile.size() < 2) return mesh;
    const std::vector<ProfilePoint> points = Smooth(profile, false, -1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // v advances by point and not by length. A split corner adds two rings in the same place,
        // joined by a band without area.
        Ring(mesh, points[i].At.x, points[i].At.y, points[i].Normal, static_cast<float>(i) / (points.size() - 1),
             segments);
    }
    JoinRings(mesh, 0, static_cast<int>(points.size()), segments);
    return mesh;
}

Mesh Extrusion(std::span<const Vec2> outline, float depth, float bevel) {
    Mesh mesh;
    if (outline.size() < 3) return mesh;
    const float half = depth * 0.5f;
    bevel = std::clamp(bevel, 0.0f, half);
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += outline[i].x * outline[(i + 1) % outline.size()].y - outline[(i + 1) % outline.size()].x * outline[i].y;
    }
    // The sign of the area tells which way the outline runs, so the normals face out for both
    // directions.
    const std::vector<ProfilePoint> points = Smooth(outline, true, area >= 0 ? 1.0f : -1.0f);
    // Walls: a quarter turn of bevel at each face, the outline shrunk by the bevel at the faces themselves.
    constexpr int Steps = 3;
    const int rows = bevel > 0 ? 2 * (Steps + 1) : 2;
    const auto width = static_cast<std::uint32_t>(points.size() + 1);
    for (int row = 0; row < rows; ++row) {
        float z = row == 0 ? -half : half;
        float inset = 0;
        float lean = 0;
        // With half depth 1 and bevel 0.3, row 0 lies at z = -1, inset by 0.3 and facing straight
        // along -z; row 3 lies at z = -0.7 with no inset and faces sideways. Rows 4 to 7 mirror
        // this up to z = 1.
        if (bevel > 0) {
            const bool isFront = row <= Steps;
            const int step = isFront ? row : row - Steps - 1;
            const float angle = Pi / 2 * (isFront ? step : Steps - step) / Steps;
            inset = bevel * (1 - std::sin(angle));
            lean = std::cos(angle) * (isFront ? -1.0f : 1.0f);
            z = (isFront ? -1.0f : 1.0f) * (half - bevel + bevel * std::cos(angle));
        }
        for (std::size_t i = 0; i <= points.size(); ++i) {
            const ProfilePoint& p = points[i % points.size()];
            // `lean` is the z part of the normal and the square root the length left for the
            // outline's part. The lower limit of 0 guards the root against rounding.
            const Vec3 normal = Normalized(Vec3(p.Normal * std::sqrt(std::max(0.0f, 1 - lean * lean)), lean));
            mesh.Add(Vec3(p.At - p.Normal * inset, z), normal,
                     {static_cast<float>(i) / points.size(), z / depth + 0.5f});
        }
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t i = 0; i + 1 < width; ++i) {
            const std::uint32_t a = row * width + i;
            if (points[i].At == points[(i + 1) % points.size()].At) continue;
            mesh.AddQuad(a, a + 1, a + width + 1, a + width);
        }
    }
    // Faces, inset by the bevel along each point's normal.
    std::vector<Vec2> face;
    for (std::size_t i = 0; i < outline.size(); ++i) face.push_back(outline[i]);
    const std::vector<std::uint32_t> triangles = Triangulate(face);
    // Measured while the mesh holds only the walls, which reach the full outline, so the texture
    // spans 0..1 across the face.
    const Bounds bounds = mesh.LocalBounds();
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        for (const Vec2& p : face) {
            const Vec2 uv = (p - Vec2(bounds.Min())) / glm::max(Vec2(bounds.Size()), Vec2(1e-6f));
            mesh.Add(Vec3(p, side * half), {0, 0, side}, uv);
        }
        for (std::uint32_t index : triangles) mesh.Indices.push_back(first + index);
    }
    return mesh;
}

Mesh Tube(std::span<const Vec3> points, float radius, int sides) {
    // No points means no radii either, which the overload below answers with an empty mesh.
    const std::vector<float> radii(points.size(), radius);
    return Tube(points, radii, sides);
}

Mesh Tube(std::span<const Vec3> points, std::span<const float> radii, int sides) {
    sides = Segments(sides, 3, 64);
    Mesh mesh;
    if (points.size() < 2 || radii.empty()) return mesh;
    // Frames carried along the path so that the tube does not twist.
    Vec3 tangent = Normalized(points[1] - points[0]);
    // Any direction across the path will do as a start. Crossing with Up shrinks to nothing as the
    // path nears the vertical, so there it starts from Right, which the loop then makes square to
    // the path.
    Vec3 normal = std::abs(tangent.y) < 0.9f ? Normalized(glm::cross(tangent, Axis::Up)) : Axis::Right;
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 next = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : tangent;
        // The mean of the stretches before and after the point, so that one ring serves both. At
        // the two ends they are the same.
        const Vec3 along = Normalized(tangent + next);
        // Takes from the previous normal only its part along the new direction. Starting afresh
        // from Up at every point could make the ring jump where the path passes the vertical.
        normal = Normalized(normal - along * glm::dot(normal, along));
        const Vec3 binormal = glm::cross(along, normal);
        if (i > 0) travelled += glm::length(points[i] - points[i - 1]);
        for (int j = 0; j <= sides; ++j) {
            const float angle = 2 * Pi * j / sides;
            const Vec3 out = normal * std::cos(angle) + binormal * std::sin(angle);
            // v is the distance travelled and not a share of the whole, so a texture keeps its
            // scale on long tubes. With three radii and five points, the last two points use
            // `radii[2]`.
            mesh.Add(points[i] + out * radii[std::min(i, radii.size() - 1)], out,
                     {static_cast<float>(j) / sides, travelled});
        }
        tangent = next;
    }
    JoinRings(mesh, 0, static_cast<int>(points.size()), sides);
    // The closing discs copy ring positions to give them flat normals. They rely on the rings
    // starting at index 0: with 12 sides and five points the last ring begins at 4 * 13 = 52.
    for (const std::size_t end : {std::size_t{0}, points.size() - 1}) {
        const Vec3 facing = end == 0 ? -Normalized(points[1] - points[0]) : Normalized(points[end] - points[end - 1]);
        const std::uint32_t centre = mesh.Add(points[end], facing, {0.5f, 0.5f});
        const auto ring = static_cast<std::uint32_t>(end * (sides + 1));
        for (int j = 0; j < sides; ++j) {
            const std::uint32_t a = mesh.Add(mesh.Positions[ring + j], facing, {0, 0});
            const std::uint32_t b = mesh.Add(mesh.Positions[ring + j + 1], facing, {1, 0});
            mesh.AddTriangle(centre, a, b);
        }
    }
    return mesh;
}

}  // namespace Engine::Shapes
