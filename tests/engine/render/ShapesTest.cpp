/*
 * Builds one mesh from each shape generator and checks rules that hold for them all: valid
 * indices, one unit normal and one texture coordinate per position, and bounds of the expected
 * size. AllShapes supplies the table of meshes with their expected sizes, and one test walks
 * through it. The other tests look at the bevel of a rounded box and at input too small to make a
 * solid.
 */
#include "engine/render/Shapes.h"

#include "support/WorldTest.h"

namespace {

using namespace Engine;

struct ShapeCase {
    const char* Name;
    Mesh Built;
    Vec3 Size;  ///< Of its bounds.
    bool IsConvex = true;
    float Tolerance = 0.02f;  ///< Of the size; a tube's bends reach a little beyond its radius.
};

std::vector<ShapeCase> AllShapes() {
    // Each point is a radius and a height. The widest radius, 0.8, gives a width of 1.6, and
    // heights from -1 to 1 give 2.
    const Vec2 profile[] = {{0, -1}, {0.8f, -0.6f}, {0.5f, 0.4f}, {0, 1}};
    const Vec2 star[] = {{0, 1},     {0.3f, 0.3f}, {1, 0.2f},      {0.4f, -0.2f}, {0.6f, -1},
                         {0, -0.5f}, {-0.6f, -1},  {-0.4f, -0.2f}, {-1, 0.2f},    {-0.3f, 0.3f}};
    // The path spans 2 by 0.5 by 1, and a tube of radius 0.1 adds 0.2 on each axis, hence 2.2, 0.7
    // and 1.2.
    const Vec3 path[] = {{0, 0, 0}, {1, 0.5f, 0}, {2, 0, 0}, {2, 0, 1}};
    return {
        {"rounded box", Shapes::RoundedBox({4, 1, 3}, 0.2f), {4, 1, 3}},
        {"sharp box", Shapes::RoundedBox({2, 2, 2}, 0), {2, 2, 2}},
        {"sphere", Shapes::Sphere(0.5f), {1, 1, 1}},
        {"capsule", Shapes::Capsule(0.5f, 3), {1, 3, 1}},
        {"cylinder", Shapes::Cylinder(1, 2, 0.1f), {2, 2, 2}},
        {"cone", Shapes::Cone(1, 2), {2, 2, 2}},
        {"torus", Shapes::Torus(1, 0.25f), {2.5f, 0.5f, 2.5f}, false},
        {"lathe", Shapes::Lathe(profile), {1.6f, 2, 1.6f}, false},
        {"extrusion", Shapes::Extrusion(star, 0.4f, 0.05f), {2, 2, 0.4f}, false},
        {"tube", Shapes::Tube(path, 0.1f), {2.2f, 0.7f, 1.2f}, false, 0.15f},
    };
}

TEST(Shapes, AreClosedAroundTheirSizeWithUnitNormalsThatPointOut) {
    for (const ShapeCase& shape : AllShapes()) {
        const Mesh& mesh = shape.Built;
        ASSERT_GT(mesh.TriangleCount(), 0u) << shape.Name;
        ASSERT_EQ(mesh.Normals.size(), mesh.Positions.size()) << shape.Name;
        ASSERT_EQ(mesh.Uvs.size(), mesh.Positions.size()) << shape.Name;
        for (std::uint32_t index : mesh.Indices) ASSERT_LT(index, mesh.Positions.size()) << shape.Name;
        const Bounds bounds = mesh.LocalBounds();
        EXPECT_NEAR(glm::distance(bounds.Size(), shape.Size), 0, shape.Tolerance) << shape.Name;
        for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
            ASSERT_TRUE(IsFinite(mesh.Positions[i]) && IsFinite(mesh.Normals[i])) << shape.Name;
            ASSERT_NEAR(glm::length(mesh.Normals[i]), 1, 1e-3f) << shape.Name << " corner " << i;
            // Seen from the centre of a convex body, no outward normal points back. On the inner
            // side of a torus normals do face the centre, so such shapes are left out. The small
            // negative limit allows for rounding.
            if (shape.IsConvex) {
                EXPECT_GE(glm::dot(mesh.Normals[i], mesh.Positions[i] - bounds.Center), -1e-4f) << shape.Name;
            }
        }
    }
}

TEST(Shapes, ARoundedBoxBendsItsNormalsOnlyAtTheBevel) {
    const Mesh box = Shapes::RoundedBox({4, 1, 3}, 0.25f, 4);
    int tilted = 0;
    for (std::size_t i = 0; i < box.Positions.size(); ++i) {
        const Vec3 p = box.Positions[i];
        // The top lies at y = 0.5. With a bevel of 0.25 its flat part ends at x = 1.75 and z =
        // 1.25, so these limits stay just inside it.
        const bool isOnTopMiddle = p.y > 0.499f && std::abs(p.x) < 1.7f && std::abs(p.z) < 1.2f;
        if (isOnTopMiddle) EXPECT_NEAR(box.Normals[i].y, 1, 1e-5f);
        // A normal that leans along both x and y can only belong to a rounded edge or corner; flat
        // faces have one non-zero component.
        if (std::abs(box.Normals[i].x) > 0.1f && std::abs(box.Normals[i].y) > 0.1f) ++tilted;
    }
    EXPECT_GT(tilted, 0) << "the edges are smooth";
}

TEST(Shapes, DegenerateInputGivesAnEmptyMeshNotNaN) {
    // Two points enclose no area and a single point gives a tube no direction.
    const Vec2 line[] = {{0, 0}, {1, 0}};
    const Vec3 point[] = {{1, 2, 3}};
    EXPECT_EQ(Shapes::Extrusion(line, 1).TriangleCount(), 0u);
    EXPECT_EQ(Shapes::Tube(point, 1).TriangleCount(), 0u);
    EXPECT_EQ(Shapes::Lathe(std::span<const Vec2>{}).TriangleCount(), 0u);
    // The radius is larger than the box, and normalizing a zero extent would give NaN. Only finite
    // positions are required here, not an empty mesh.
    for (const Vec3& p : Shapes::RoundedBox({0, 0, 0}, 1).Positions) EXPECT_TRUE(IsFinite(p));
}

}  // namespace
