/*
 * Checks searching, walking, clearing, scaling and fitting in the object tree, and placing
 * templates in it. Most tests work on one small rig that the fixture spawns afresh for each of
 * them, so they may change it freely. Destruction takes effect in Step, so tests that remove
 * objects look at the tree both before and after a frame.
 */
#include "common/transform/TransformExtensions.h"

#include "common/transform/TemplatesExtensions.h"
#include "engine/physics/Collider.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using namespace CodeBase::TransformExtensions;
using testing::ElementsAre;

class TransformExtensionsTest : public Testing::WorldTest {
protected:
    // Props is inactive on purpose: the searches and walks below must still reach Hat inside it.
    TransformExtensionsTest()
        : rig(Spawn(R"({ "name": "Rig", "children": [
              { "name": "Hips", "children": [ { "name": "Spine", "children": [ { "name": "Head" } ] },
                                              { "name": "LeftLeg" } ] },
              { "name": "Props", "active": false, "children": [ { "name": "Hat" } ] } ] })")) {}

    static std::vector<std::string> Names(const std::vector<Engine::Object*>& objects) {
        std::vector<std::string> names;
        for (const Engine::Object* object : objects) names.push_back(object ? object->Name() : "null");
        return names;
    }
    // Turns a missing object into the text "null", so that a failed search is compared and printed
    // like a found one.
    static std::string NameOf(const Engine::Object* object) { return object ? object->Name() : "null"; }

    Engine::Object& rig;
};

TEST_F(TransformExtensionsTest, SearchesByNameFromTheStartItself) {
    // A name matches as a part of the object's name, whatever the case, so an empty name matches
    // the start itself. A second name must match too: Spine contains "e" but no "a", so the search
    // for both ends at Head.
    const std::tuple<std::string_view, std::optional<std::string_view>, const char*> cases[] = {
        {"rig", std::nullopt, "Rig"}, {"", std::nullopt, "Rig"},    {"LEG", std::nullopt, "LeftLeg"},
        {"e", "a", "Head"},           {"hat", std::nullopt, "Hat"}, {"Tail", std::nullopt, "null"},
    };
    for (const auto& [name, name2, found] : cases) EXPECT_EQ(NameOf(FindTransform(rig, name, name2)), found) << name;

    Engine::Object& hips = *rig.FindObject("Hips");
    // The predicate accepts everything, yet Spine and Head are not listed: FindChildren looks one
    // level down and no further.
    EXPECT_THAT(Names(FindChildren(rig, [](Engine::Object&) { return true; })), ElementsAre("Hips", "Props"));
    EXPECT_EQ(NameOf(FindChild(hips, [](Engine::Object& o) { return o.Name().ends_with("Leg"); })), "LeftLeg");
    EXPECT_EQ(FindChild(*rig.FindObject("Hips/Spine/Head"), [](Engine::Object&) { return true; }), nullptr);
    EXPECT_TRUE(FindChildren(*rig.FindObject("Hat"), [](Engine::Object&) { return true; }).empty());

    Engine::Object& head = *rig.FindObject("Head");
    const auto isBody = [](Engine::Object& o) { return o.Name() == "Head" || o.Name() == "Hips"; };
    // The last argument tells whether the search may answer with the start itself. Without it Head
    // is passed over and Hips is the nearest match.
    EXPECT_EQ(NameOf(FindParent(head, isBody, true)), "Head");
    EXPECT_EQ(NameOf(FindParent(head, isBody, false)), "Hips");
    EXPECT_EQ(FindParent(head, [](Engine::Object& o) { return o.Name() == "Head"; }, false), nullptr);
    EXPECT_EQ(&GetRootTransform(head), &rig);
}

TEST_F(TransformExtensionsTest, WalksTheSubtreeInEitherOrder) {
    std::vector<std::string> visited;
    const auto visit = [&](Engine::Object& o) { visited.push_back(o.Name()); };
    ForEachChildRecursively(rig, visit);
    // The start is not visited, and a parent comes before its children.
    EXPECT_THAT(visited, ElementsAre("Hips", "Spine", "Head", "LeftLeg", "Props", "Hat"));
    visited.clear();
    ForEachChildRecursively(rig, visit, true);
    // With true, children come before their parent, but siblings keep their order: LeftLeg still
    // follows Spine's branch.
    EXPECT_THAT(visited, ElementsAre("Head", "Spine", "LeftLeg", "Hips", "Hat", "Props"));

    SetLayerRecursively(rig, 6);
    ForEachChildRecursively(rig, [](Engine::Object& o) { EXPECT_EQ(o.Layer(), 6) << o.Name(); });
    // The walk above leaves out its start, so the rig's own layer needs a separate check.
    EXPECT_EQ(rig.Layer(), 6);
}

TEST_F(TransformExtensionsTest, FindsOrCreatesOneObjectAtTheParentsOrigin) {
    // Moved away from zero, so that an object created at the world's origin would be noticed.
    rig.SetPosition({3, 4, 5});
    // Spine lies two levels down and differs in case, and is still found instead of created anew.
    EXPECT_EQ(&FindOrCreateSceneObject(rig, "spine"), rig.FindObject("Spine"));
    Engine::Object& created = FindOrCreateSceneObject(rig, "Tail");
    EXPECT_EQ(rig.Children().size(), 3u);
    EXPECT_EQ(created.Parent(), &rig);
    EXPECT_EQ(created.Name(), "Tail");
    EXPECT_EQ(created.Position(), Engine::Vec3(3, 4, 5));
    EXPECT_EQ(&FindOrCreateSceneObject(rig, "Tail"), &created);
}

TEST_F(TransformExtensionsTest, ClearedChildrenGoAtTheEndOfTheFrame) {
    Engine::Object& hips = *rig.FindObject("Hips");
    ClearChildren(hips);
    // Both children stay listed, marked for destruction, until the frame ends. Code that runs in
    // the same frame still sees them.
    EXPECT_EQ(hips.Children().size(), 2u);
    EXPECT_TRUE(hips.Children()[0]->IsPendingDestruction());
    Step();
    EXPECT_TRUE(hips.Children().empty());
    // Clearing an object without children must simply do nothing.
    ClearChildren(hips);

    const Engine::Task<> clearing = ClearChildrenAsync(rig);
    EXPECT_TRUE(clearing.IsRunning());
    // The first step removes the children; the task itself is checked for success one step later.
    Step();
    EXPECT_TRUE(rig.Children().empty());
    Step();
    EXPECT_TRUE(clearing.HasSucceeded());
}

TEST_F(TransformExtensionsTest, ChangesOneComponentOfTheScale) {
    Engine::Object& head = *rig.FindObject("Head");
    head.SetLocalScale({1, 2, 3});
    SetScaleY(head, 5);
    AddScaleX(head, 0.5f);
    AddScaleZ(head, -1);
    // 1 + 0.5, the set 5 and 3 - 1. All are exact in float, so plain equality works here.
    EXPECT_EQ(head.LocalScale(), Engine::Vec3(1.5f, 5, 2));

    Engine::Object& hat = *rig.FindObject("Hat");
    head.SetLocalPosition({1, 0, 0});
    head.SetLocalEulerAngles({0, 90, 0});
    CopyPosRotScaleFromLocal(hat, head);
    // Local values are compared, since Hat and Head hang under different parents and their world
    // values may differ.
    EXPECT_EQ(hat.LocalPosition(), head.LocalPosition());
    EXPECT_EQ(hat.LocalRotation(), head.LocalRotation());
    EXPECT_EQ(hat.LocalScale(), head.LocalScale());
}

TEST_F(TransformExtensionsTest, InstantiatesATemplateUnderAParentOrAtTheRoot) {
    AddAsset("props/Flag.json", R"({ "position": [0, 2, 0] })");
    rig.SetPosition({10, 0, 0});
    const Engine::TemplateRef flag{"props/Flag"};
    Engine::Object& placed = TemplatesExtensions::InstantiateTemplateSafe(flag, &rig);
    EXPECT_EQ(placed.Parent(), &rig);
    // The template's position is local to the parent: 10 + 0 along X and 0 + 2 along Y. With no
    // parent it is the world position.
    EXPECT_EQ(placed.Position(), Engine::Vec3(10, 2, 0));
    Engine::Object& loose = TemplatesExtensions::InstantiateTemplateSafe(flag, nullptr);
    EXPECT_EQ(loose.Parent(), nullptr);
    EXPECT_EQ(loose.Position(), Engine::Vec3(0, 2, 0));
}

}  // namespace

// The box mesh is 4 wide and scaled by 2, so its world size is 8, 2, 2 around (10, 2, 0). The
// padding of 1 is added once to the whole world width, giving 9, and is neither doubled for two
// sides nor scaled by the parent.
TEST_F(TransformExtensionsTest, FitsAChildIntoItsParentsRendererBounds) {
    Engine::Object& box = Spawn(R"({ "name": "Box", "position": [10, 2, 0], "scale": [2, 1, 1],
        "components": { "MeshShape": { "Kind": "Box", "Size": [4, 2, 2] }, "MeshRenderer": {} },
        "children": [
            { "name": "Inner", "position": [1, 1, 0],
              "components": { "BoxCollider": { "Size": [1, 1, 1] } } },
            { "name": "Bare", "position": [0.5, 0, 0] } ] })");
    Engine::Object& inner = *box.FindObject("Inner");
    Step();
    ASSERT_TRUE(TryFitInParent(inner, {1, 0, 0}));
    Step();
    const Engine::Bounds fitted = inner.Get<Engine::Collider>().WorldBounds();
    // Inner starts off centre at (1, 1, 0), so this shows that the fit moves the child as well as
    // resizing it.
    EXPECT_NEAR(glm::distance(fitted.Center, Engine::Vec3(10, 2, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(fitted.Size(), Engine::Vec3(9, 2, 2)), 0, 1e-4f);

    Engine::Object& bare = *box.FindObject("Bare");
    const Engine::Vec3 before = bare.LocalPosition();
    // Bare has a parent with a renderer but no collider of its own. A refused fit must leave its
    // position as it was.
    EXPECT_FALSE(TryFitInParent(bare, {}));
    EXPECT_FALSE(TryFitInParent(box, {}));  // The root has no parent renderer.
    EXPECT_EQ(bare.LocalPosition(), before);
}
