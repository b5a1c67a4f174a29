/*
 * Checks scene components by spawning objects from JSON, running a component's action or a frame
 * of the world, and reading back transforms, materials or children. Components with an explicit
 * action are called directly, while those that follow something every frame get their turn in
 * Step(). Destruction is deferred, so tests that remove things also step before they look at the
 * final state. The fixture registers the component types and a template asset that the spawned
 * JSON refers to by name.
 */
#include "common/CommonComponents.h"
#include "common/components/SceneAuthoring.h"
#include "common/components/SceneComponents.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using testing::UnorderedElementsAre;

class SceneComponentsTest : public Testing::WorldTest {
protected:
    // Registration has to come before any Spawn, since the JSON names components as text. The
    // asset is stored with its extension, but _template refers to it without one.
    SceneComponentsTest() {
        RegisterCommonComponents(world.Types());
        AddAsset("props/Coin.json", R"({ "name": "Coin" })");
    }

    static std::vector<Vec3> Positions(const Object& parent) {
        std::vector<Vec3> positions;
        for (const Object* child : parent.Children()) {
            // Destroyed children stay listed until the world steps, so they are left out here to
            // see just the live copies.
            if (!child->IsPendingDestruction()) positions.push_back(child->Position());
        }
        return positions;
    }
};

TEST_F(SceneComponentsTest, GeneratorsReplaceTheirCopiesWithinTheirRectangle) {
    Object& row = Spawn(R"({ "position": [10, 1, 3], "components": { "SceneObjectsGenerator": {
        "_template": "props/Coin", "_rows": 2, "_cols": 2, "_width": 4, "_height": 2 } } })");
    auto& generator = row.Get<SceneObjectsGenerator>();
    generator.Regenerate();
    // The second call has to replace the first four copies, not add four more. Two columns over a
    // width of 4 stand on the edges at x = 10 and 14, and two rows over a height of 2 at y = 1 and
    // 3.
    generator.Regenerate();
    EXPECT_THAT(Positions(row), UnorderedElementsAre(Vec3(10, 1, 3), Vec3(14, 1, 3), Vec3(10, 3, 3), Vec3(14, 3, 3)));
    Step();
    // This counts children without the filter, which shows that the replaced copies are really
    // gone after a frame.
    EXPECT_EQ(row.Children().size(), 4u);

    Object& none = Spawn(R"({ "components": { "SceneObjectsGenerator": { "_template": "props/Coin", "_rows": 0 } } })");
    none.Get<SceneObjectsGenerator>().Regenerate();
    EXPECT_TRUE(Positions(none).empty());
}

TEST_F(SceneComponentsTest, GridGeneratorsFillTheRectangleInsideTheMargins) {
    Object& grid = Spawn(R"({ "components": { "SceneObjectsGenerator": { "_template": "props/Coin", "_type": "Grid",
        "_rows": 1, "_cols": 2, "_width": 10, "_height": 4, "_margins": [1, 0] } } })");
    grid.Get<SceneObjectsGenerator>().Regenerate();
    for (const Vec3& position : Positions(grid)) {
        // The rectangle starts at the object, so it runs from 0 to 10. The strict bounds show that
        // grid copies stand inside it, whereas the default layout puts them on its edges.
        EXPECT_GT(position.x, 0);
        EXPECT_LT(position.x, 10);
    }
    // The loop would also pass on an empty list, so the count is needed to show that copies were
    // made.
    EXPECT_EQ(Positions(grid).size(), 2u);
}

TEST_F(SceneComponentsTest, ReplacesMaterialsOfMeshesOnly) {
    Object& root = Spawn(R"({ "components": { "MeshRenderer": {}, "MaterialsReplacer": {} },
        "children": [ { "name": "Sign", "components": { "SpriteRenderer": {} },
                        "children": [ { "name": "Post", "components": { "MeshRenderer": {} } } ] } ] })");
    const auto material = std::make_shared<Engine::Material>();
    root.Get<MaterialsReplacer>().Replace(material);
    EXPECT_EQ(root.Get<Engine::MeshRenderer>().SharedMaterial(), material);
    // Post hangs below Sign, which has no mesh, so the search must go on through objects that have
    // nothing to replace.
    EXPECT_EQ(root.FindObject("Post")->Get<Engine::MeshRenderer>().SharedMaterial(), material);
    EXPECT_EQ(root.FindObject("Sign")->Get<Engine::SpriteRenderer>().SharedMaterial(), nullptr);
}

TEST_F(SceneComponentsTest, RemovesCollidersOfInactiveDescendantsToo) {
    Object& root = Spawn(R"({ "components": { "BoxCollider": {}, "RemoveAllChildColliders": {} },
        "children": [ { "name": "Hidden", "active": false, "components": { "SphereCollider": {} } } ] })");
    root.Get<RemoveAllChildColliders>().RemoveColliders();
    // Removal takes effect with the frame; the checks after it look for any collider type through
    // the common base.
    Step();
    EXPECT_EQ(root.Find<Engine::Collider>(), nullptr);
    EXPECT_EQ(root.FindObject("Hidden")->Find<Engine::Collider>(), nullptr);
}

TEST_F(SceneComponentsTest, FreezesPositionThenScale) {
    Object& parent = NewObject("Parent");
    parent.SetPosition({5, 0, 0});
    Object& child = Spawn(R"({ "components": { "EditorTransformFreezer": {
        "_freezePosition": true, "_position": [1, 2, 3], "_freezeScale": true, "_scale": [2, 2, 2] } } })",
                          {.Parent = &parent});
    child.Get<EditorTransformFreezer>().ApplyTransform();
    // The frozen position is local: with the parent at x = 5 the child's world x is 6, not 1.
    EXPECT_EQ(child.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(SceneComponentsTest, KeepsItsWorldScaleAndFacesTheCamera) {
    Object& parent = NewObject("Parent");
    parent.SetLocalScale(Vec3(2));
    Spawn(R"({ "name": "Eye", "tag": "MainCamera", "rotation": [10, 20, 0], "components": { "Camera": {} } })");
    Object& badge = Spawn(R"({ "components": {
        "ScaleParentIndependent": { "_customScale": [1, 1, 3], "_updateInPlaymode": true, "_flipYZ": true },
        "RotateToCamera": {} } })",
                          {.Parent = &parent});
    Step();
    // Dividing the custom scale (1, 1, 3) by the parent's 2 gives (0.5, 0.5, 1.5), and _flipYZ
    // then swaps the last two.
    EXPECT_EQ(badge.LocalScale(), Vec3(0.5f, 1.5f, 0.5f));
    const Quat seen = Engine::Camera::Main()->Self().Rotation();
    // A dot product of 1 between unit quaternions means the same rotation: the badge takes on the
    // camera's rotation instead of aiming at its position.
    EXPECT_NEAR(glm::dot(badge.Rotation(), seen), 1, 1e-5f);
}

}  // namespace

TEST_F(SceneComponentsTest, SetGameFPSHoldsTheFrameRateItWasGiven) {
    // The device has to exist before the spawn, because the component sets the rate at once,
    // before any Step.
    Engine::Device& device = world.AddSystem<Engine::Device>("US");
    Spawn(R"({ "components": { "SetGameFPS": { "_targetFPS": 30 } } })");
    EXPECT_EQ(device.TargetFrameRate(), 30);
    // Stands for other code changing the rate; the component puts its own value back within the
    // next frame.
    device.SetTargetFrameRate(120);
    Step();
    EXPECT_EQ(device.TargetFrameRate(), 30);
}

TEST_F(SceneComponentsTest, AnEmitterStaysOnTopOfItsMeshAndTakesItsScale) {
    Object& root = Spawn(R"({ "children": [
        { "name": "Block", "position": [3, 1, 0], "scale": [2, 4, 6],
          "components": { "MeshShape": { "Kind": "Box" }, "MeshRenderer": {} } },
        { "name": "Sparks", "components": {
            "ParticleSystem": {},
            "ParticlesOnTopOfTheMeshConstraint": { "_source": "Block", "_swizzleChannels": [3, 1, 9],
                                                   "_scaleMultiplier": [1, 0.5, 1], "_updateInPlaymode": true } } } ] })");
    Step();
    const Object& sparks = *root.FindObject("Sparks");
    // The box is centred at y = 1 and scaled to a height of 4, so its top is at 1 + 4 / 2 = 3.
    EXPECT_NEAR(glm::distance(sparks.Position(), Engine::Vec3(3, 3, 0)), 0, 1e-4f);
    // Channels count from 1 and pick from the block's scale (2, 4, 6): 3 gives 6, 1 gives 2, and 9
    // names no channel and gives 0. The multiplier then halves the middle value to 1.
    EXPECT_EQ(sparks.Get<Engine::ParticleSystem>().Shape.Scale, Engine::Vec3(6, 1, 0));
}
