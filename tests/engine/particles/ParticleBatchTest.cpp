/*
 * Checks how live particles become quads, in the world and on a canvas. The first tests hand
 * sprites straight to BuildQuads and measure the corners it gives; the later ones spawn whole
 * systems from JSON, step a frame so that their bursts go off, and look at where the quads went. A
 * system is drawn either through its own mesh or by a canvas, not both.
 */
#include "engine/particles/ParticleBatch.h"

#include "engine/canvas/CanvasMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Particles.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

class ParticleBatchTest : public Testing::WorldTest {
protected:
    ParticleBatchTest() {
        Object& eye = NewObject("Eye");
        eye.SetPosition({0, 0, -10});
        // Turned by 20 degrees so that a quad facing the camera differs from one that merely lies
        // in the x-y plane.
        eye.SetEulerAngles({0, 20, 0});
        camera = &eye.Add<Camera>();
    }

    /// One still particle of size 2 at `at`, as a batch.
    static ParticleBatch OneSprite(Vec3 at, Vec3 velocity = Vec3(0)) {
        ParticleBatch batch;
        batch.Sprites.push_back({at, velocity, 2, 0, Color::White()});
        return batch;
    }

    Camera* camera;
};

TEST_F(ParticleBatchTest, BillboardsFaceTheCameraAndComeFarthestFirst) {
    ParticleBatch batch = OneSprite({0, 0, 0});
    // Added last but farther off: along the view it lies at 16 x cos 20, about 15, against 9.4 for
    // the first, so the quads have to come out in the other order.
    batch.Sprites.push_back({{0, 1, 6}, Vec3(0), 2, 45, Color::White()});
    std::vector<ParticleVertex> vertices;
    std::vector<std::uint32_t> indices;
    batch.BuildQuads(*camera, vertices, indices);
    ASSERT_EQ(vertices.size(), 8u);
    ASSERT_EQ(indices.size(), 12u);
    EXPECT_NEAR(vertices[0].Position.z, 6, 1.5f) << "the far sprite comes first";
    const Vec3 forward = camera->Self().Forward();
    for (int quad = 0; quad < 2; ++quad) {
        const ParticleVertex* corner = &vertices[quad * 4];
        // Corners of a quad that faces the camera differ only across the view, so the edges have
        // no part along forward.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::dot(corner[i].Position - corner[0].Position, forward), 0, 1e-4f);
        EXPECT_NEAR(glm::distance(corner[0].Position, corner[1].Position), 2, 1e-4f);
        EXPECT_NEAR(glm::distance(corner[1].Position, corner[2].Position), 2, 1e-4f);
    }
    EXPECT_EQ(vertices[1].Uv, Vec2(0, 0));  // Top left.
}

TEST_F(ParticleBatchTest, FlatAndStretchedQuadsLieAsTheySay) {
    std::vector<ParticleVertex> vertices;
    std::vector<std::uint32_t> indices;
    ParticleBatch flat = OneSprite({0, 1, 0});
    flat.Facing = ParticleFacing::Horizontal;
    flat.BuildQuads(*camera, vertices, indices);
    for (const ParticleVertex& vertex : vertices) EXPECT_NEAR(vertex.Position.y, 1, 1e-5f);

    // Cleared so that corners 0 to 2 below can only be those of the stretched quad.
    vertices.clear();
    ParticleBatch stretched = OneSprite({0, 0, 0}, {0, 4, 0});
    stretched.Facing = ParticleFacing::Stretched;
    stretched.LengthScale = 1.5f;
    stretched.SpeedScale = 0.5f;
    stretched.BuildQuads(*camera, vertices, indices);
    // Along its motion: 2 x 1.5 at rest, and 0.5 for each unit of its speed of 4; across: its size.
    EXPECT_NEAR(glm::distance(vertices[0].Position, vertices[1].Position), 5, 1e-4f);
    // The same 5 in y alone shows that the long side follows the velocity, which points straight
    // up.
    EXPECT_NEAR(std::abs(vertices[1].Position.y - vertices[0].Position.y), 5, 1e-4f);
    EXPECT_NEAR(glm::distance(vertices[1].Position, vertices[2].Position), 2, 1e-4f);
}

TEST_F(ParticleBatchTest, SystemsDrawThemselvesUnlessACanvasDrawsThemInScreenPixels) {
    Particles& particles = world.Services().Resolve<Particles>();
    // Here the name alone decides who draws: Level does not match and keeps its own mesh, HudCoins
    // does and is handed over in OnCanvas.
    particles.IsOnCanvas = [](const Object& object) { return object.Name().starts_with("Hud"); };
    const std::string effect = R"({"name": "%", "components": {"ParticleSystem": {"StartSpeed": 0, "StartSize": 20,
        "RateOverTime": 0, "Bursts": [{"Count": 1}], "StartColor": "#FF8000", "Look": {"Blend": "Additive"}}}})";
    const auto named = [&](const std::string& name) { return std::string(effect).replace(effect.find('%'), 1, name); };
    ParticleSystem& level = Spawn(named("Level"), {.Position = Vec3(4, 1, 3)}).Get<ParticleSystem>();
    ParticleSystem& hud = Spawn(named("HudCoins"), {.Position = Vec3(100, 200, 0)}).Get<ParticleSystem>();
    Step();

    const std::vector<Renderer*> seen = world.Services().Resolve<Graphics>().Visible(*camera);
    EXPECT_NE(std::ranges::find(seen, &level), seen.end());
    const Mesh* mesh = level.DrawnMesh(*camera);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Positions.size(), 4u);
    EXPECT_EQ(mesh->Colors.at(0), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(level.DefaultMaterial().Blending, Blending::Additive);
    EXPECT_FALSE(level.CastsShadows);
    EXPECT_EQ(hud.DrawnMesh(*camera), nullptr);

    ASSERT_EQ(particles.OnCanvas.size(), 1u);
    EXPECT_EQ(particles.OnCanvas[0].Source.Get(), &hud.Self());
    CanvasMesh canvas;
    canvas.Indices = {0, 1, 2};  // What the canvas drew before.
    const Rect clip{{0, 0}, {540, 960}};
    AppendToCanvas(particles.OnCanvas[0], clip, canvas);
    ASSERT_EQ(canvas.Draws.size(), 1u);
    // The 3 indices already there push the new draw's start to 3; one quad adds 4 vertices and 6
    // indices.
    EXPECT_EQ(canvas.Draws[0].FirstIndex, 3u);
    EXPECT_EQ(canvas.Draws[0].IndexCount, 6u);
    EXPECT_EQ(canvas.Draws[0].Clip, clip);
    ASSERT_EQ(canvas.Vertices.size(), 4u);
    // Size 20 reaches 10 to each side of (100, 200), in pixels and without regard to the camera:
    // corner 0 is the lowest on both axes, corner 2 the highest.
    EXPECT_EQ(canvas.Vertices[0].Position, Vec2(90, 190));
    EXPECT_EQ(canvas.Vertices[2].Position, Vec2(110, 210));
    EXPECT_EQ(canvas.Vertices[0].Tint, (Color32{255, 128, 0, 255}));
}

TEST_F(ParticleBatchTest, ACanvasOnTheScreenDrawsTheSystemsBelowItOverItsGraphics) {
    Object& hud = Spawn(R"({"components": {"CanvasRect": {}, "Canvas": {}}, "children": [
        {"name": "Coins", "components": {"CanvasRect": {}, "ParticleSystem": {
            "StartSpeed": 0, "StartSize": 20, "RateOverTime": 0, "Bursts": [{"Count": 2}]}}}]})");
    ParticleSystem& coins = hud.FindObject("Coins")->Get<ParticleSystem>();
    Step();
    EXPECT_EQ(coins.DrawnMesh(*camera), nullptr);
    const std::vector<const CanvasMesh*>& meshes = world.Services().Resolve<Graphics>().CanvasMeshes;
    ASSERT_EQ(meshes.size(), 1u);
    ASSERT_EQ(meshes[0]->Vertices.size(), 8u);
    // Half the size of 20, times the scale the object ends up with under the canvas, is taken off
    // both axes to reach corner 0.
    const Vec2 corner = Vec2(coins.Self().Position()) - 10 * coins.Self().LossyScale().x;
    EXPECT_NEAR(glm::distance(meshes[0]->Vertices[0].Position, corner), 0, 1e-3f);
}

}  // namespace
